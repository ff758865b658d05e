// Chart widgets of the program.
