#pragma once
// Starting the data installer on first run.
#include <filesystem>
#include <string>
#include <vector>

#include "core/pasta_programa.h"

namespace quorvant {

// Name of the installer program beside the executables. A program called "dados"
// cannot share a folder with the data folder "dados" on Linux, hence the longer name.
#ifdef _WIN32
inline constexpr const char* kNomeInstalador = "dados.exe";
#else
inline constexpr const char* kNomeInstalador = "dados-instalador";
#endif

// Starts a program (argv[0] is its path; no shell is involved) with the caller's
// environment and folder, and waits for it to end. A failure to start is not reported.
void ExecCmd(const std::vector<std::string>& argv);

// When the program folder holds no VELTAR.ini, runs the installer found in
// `pastaExecutaveis` with the program folder as its argument and waits for it.
// Returns true when the installer was started.
bool VerificaInstalacao(const PastaPrograma& pasta, const std::filesystem::path& pastaExecutaveis);

}  // namespace quorvant
