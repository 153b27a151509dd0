list(APPEND TF_MODEL_TESTS
  powerplay/power_play_calculator_test.cpp
  powerplay/special_teams_tally_test.cpp
  powerplay/power_play_files_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  powerplay/power_play_window_test.cpp
)
