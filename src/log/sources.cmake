# Sources of src/log, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/log/game_log.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/log/log_windows.cpp
)
