// The game's entry point; the command line is parsed in app/command_line.
int main() { return 0; }
