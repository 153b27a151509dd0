# Sources of src/printouts, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
)
list(APPEND TF_WINDOW_SOURCES
  src/printouts/printout_windows.cpp
)
