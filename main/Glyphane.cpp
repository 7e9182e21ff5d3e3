// Program entry; the main window arrives with the form toolkit.
int main() { return 0; }
