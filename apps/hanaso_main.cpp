#include "program/program.h"

int main(int argc, char** argv) { return RunHanasoMain(argc, argv); }
