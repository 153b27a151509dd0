# Sources of src/store, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/store/data_file.cpp
  src/store/data_folder.cpp
  src/store/data_store.cpp
  src/store/load_or_create.cpp
)
list(APPEND TF_WINDOW_SOURCES
)
