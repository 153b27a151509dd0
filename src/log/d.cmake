# Further sources of src/log.
list(APPEND TF_MODEL_SOURCES
  src/log/game_time.cpp
  src/log/log_checks.cpp
  src/log/log_operations.cpp
  src/log/score.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/log/game_log_window.cpp
  src/log/log_grid_view.cpp
  src/log/log_message_windows.cpp
  src/log/overflow_window.cpp
  src/log/time_calculator_window.cpp
)
