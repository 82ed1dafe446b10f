#pragma once
// The folder of the program file, where each program keeps its files.
#include <string>

// UTF-8, one trailing "/"; tests point it at a folder of their own.
std::string ProgramFileFolder();
void SetProgramFileFolder(std::string utf8Folder);
