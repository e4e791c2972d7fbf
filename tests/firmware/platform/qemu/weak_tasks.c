/* Empty weak defaults, each replaced when a program defines that function. */
__attribute__((weak)) void user_main(void) {}
__attribute__((weak)) void user_task1(void) {}
__attribute__((weak)) void user_task2(void) {}
__attribute__((weak)) void user_task3(void) {}
