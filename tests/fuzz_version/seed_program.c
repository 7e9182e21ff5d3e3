/* A small ELF executable that carries the program's embedded resources: a fuzzing seed. */
int main(void) { return 0; }
