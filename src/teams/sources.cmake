# Sources of src/teams, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/teams/game_roster_files.cpp
  src/teams/game_teams.cpp
  src/teams/team_defaults.cpp
  src/teams/team_list.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/teams/teams_windows.cpp
)
