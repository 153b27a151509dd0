list(APPEND TF_MODEL_SOURCES
  src/powerplay/power_play_calculator.cpp
  src/powerplay/special_teams_tally.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/powerplay/power_play_window.cpp
)
