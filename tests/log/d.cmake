list(APPEND TF_MODEL_TESTS
  log/game_log_test.cpp
  log/game_time_test.cpp
  log/log_checks_test.cpp
  log/score_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  log/log_windows_test.cpp
  log/time_calculator_test.cpp
)
