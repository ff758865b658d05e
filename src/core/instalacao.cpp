#include "core/instalacao.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
extern char** environ;
#endif

namespace quorvant {

void ExecCmd(const std::vector<std::string>& argv) {
  if (argv.empty()) return;
#ifdef _WIN32
  std::wstring linha;
  for (const auto& a : argv) {
    if (!linha.empty()) linha += L' ';
    linha += L'"' + std::filesystem::path(a).wstring() + L'"';
  }
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, linha.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                      &si, &pi))
    return;
  WaitForSingleObject(pi.hProcess, INFINITE);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
#else
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
#endif
}

bool VerificaInstalacao(const PastaPrograma& pasta, const std::filesystem::path& pastaExecutaveis) {
  if (pasta.Existe("VELTAR.ini")) return false;
  ExecCmd({(pastaExecutaveis / kNomeInstalador).string(), pasta.raiz().string()});
  return true;
}

}  // namespace quorvant
