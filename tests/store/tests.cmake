list(APPEND TF_MODEL_TESTS store/data_file_test.cpp store/data_folder_test.cpp store/load_or_create_test.cpp)
list(APPEND TF_WINDOW_TESTS)
