# Goals, penalty shots and shootouts.
list(APPEND TF_MODEL_SOURCES
  src/scoring/goal_entry.cpp
  src/scoring/goal_lines.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/scoring/entry_lists.cpp
  src/scoring/goal_window.cpp
  src/scoring/penalty_shot_window.cpp
  src/scoring/scoring_windows_penalty_shot.cpp
  src/scoring/verify_goal_window.cpp
)
