# Sources of src/powerplay, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/powerplay/power_play_files.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/powerplay/power_play_windows.cpp
)
