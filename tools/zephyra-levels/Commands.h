#pragma once

// The subcommands of zephyra-levels; each gets the arguments after its own name and returns
// the process exit code (0 success, 1 a failure in the work, 2 a usage error).
int RunLay(int argc, char** argv);
