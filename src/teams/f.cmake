list(APPEND TF_MODEL_SOURCES
  src/teams/game_roster.cpp
  src/teams/roster_editor.cpp
  src/teams/roster_file.cpp
  src/teams/roster_line.cpp
  src/teams/sample_data.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/teams/roster_window.cpp
  src/teams/roster_windows.cpp
  src/teams/starters_window.cpp
)
