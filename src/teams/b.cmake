list(APPEND TF_MODEL_SOURCES
  src/teams/classification.cpp
  src/teams/team_codes.cpp
  src/teams/team_roster_file.cpp
  src/teams/team_selection.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/teams/teams_window.cpp
  src/teams/team_dialogs.cpp
)
