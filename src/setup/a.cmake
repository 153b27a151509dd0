# Game setup and period-lengths files.
list(APPEND TF_MODEL_SOURCES
  src/setup/game_setup.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/setup/game_setup_window.cpp
  src/setup/period_lengths_window.cpp
)
