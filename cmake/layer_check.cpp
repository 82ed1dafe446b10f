// The entry point of the layering checks: linking one is the check; none runs.
int main() { return 0; }
