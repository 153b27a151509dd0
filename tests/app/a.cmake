list(APPEND TF_MODEL_TESTS app/timeout_test.cpp app/menu_colors_test.cpp)
list(APPEND TF_WINDOW_TESTS app/main_menu_test.cpp app/notice_windows_test.cpp)
