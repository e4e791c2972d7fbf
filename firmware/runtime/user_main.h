#ifndef USER_MAIN_H
#define USER_MAIN_H

/* The build passes the number of parallel tasks of the generated program. */
#ifndef USER_TASK_NUMBER
#define USER_TASK_NUMBER 0
#endif

void user_main(void);

#endif
