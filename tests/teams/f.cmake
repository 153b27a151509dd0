list(APPEND TF_MODEL_TESTS
  teams/game_roster_test.cpp
  teams/roster_editor_test.cpp
  teams/roster_line_test.cpp
  teams/sample_data_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  teams/roster_windows_test.cpp
)
