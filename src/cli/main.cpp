/*
 * Runs the command-line interface on the arguments after the program name.
 */
#include <iostream>

#include "cli/comandos.h"

int main(int argc, char** argv) {
  quorvant::cli::Args args(argv + 1, argv + argc);
  return quorvant::cli::ExecutaCli(args, std::cout, std::cerr);
}
