list(APPEND TF_MODEL_TESTS
  scoring/goal_entry_test.cpp
  scoring/goal_lines_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  scoring/goal_windows_test.cpp
)
