list(APPEND TF_MODEL_SOURCES)
list(APPEND TF_WINDOW_SOURCES
  src/teams/roster_windows.cpp
)
