#pragma once

// The designers' subcommands; each gets the arguments after its own name and returns the exit
// code (0 success, 1 a failure in the content or resources, 2 a usage error).

// Lays the designer sources under content/ into the shipped level and daily lists.
int RunBuild(int argc, char** argv);

// Validates the shipped level lists, daily lists and dictionaries under resources/.
int RunCheck(int argc, char** argv);
