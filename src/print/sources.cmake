# Sources of src/print, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
)
list(APPEND TF_WINDOW_SOURCES
  src/print/print_windows.cpp
)
