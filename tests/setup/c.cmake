list(APPEND TF_MODEL_TESTS setup/officials_test.cpp setup/coaches_test.cpp setup/titles_test.cpp)
list(APPEND TF_WINDOW_TESTS setup/setup_list_windows_test.cpp)
