#pragma once

// The command-line demo of the content and database code; returns the exit code.
int RunCliDemo();
