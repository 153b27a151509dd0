list(APPEND TF_MODEL_TESTS app/clock_test.cpp app/current_period_test.cpp app/startup_test.cpp)
list(APPEND TF_WINDOW_TESTS app/start_windows_test.cpp)
