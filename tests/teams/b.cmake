list(APPEND TF_MODEL_TESTS
  teams/classification_test.cpp
  teams/team_codes_test.cpp
  teams/team_selection_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  teams/teams_window_test.cpp
)
