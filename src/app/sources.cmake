# Sources of src/app, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/app/clock.cpp
  src/app/current_period.cpp
  src/app/menu_colors.cpp
  src/app/prompts.cpp
  src/app/startup.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/app/announcer_commands.cpp
  src/app/application.cpp
  src/app/between_periods_commands.cpp
  src/app/clear_window.cpp
  src/app/display_commands.cpp
  src/app/game_times_commands.cpp
  src/app/goal_commands.cpp
  src/app/main_menu.cpp
  src/app/main_window.cpp
  src/app/notice_windows.cpp
  src/app/penalty_commands.cpp
  src/app/power_play_command.cpp
  src/app/print_commands.cpp
  src/app/qt_prompts.cpp
  src/app/rink_commands.cpp
  src/app/roster_commands.cpp
  src/app/setup_commands.cpp
  src/app/splash_window.cpp
  src/app/teams_command.cpp
  src/app/window_style.cpp
)
