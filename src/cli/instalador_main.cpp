// dados-instalador [PASTA]: installs the shipped data files and VELTAR.ini into the
// program folder PASTA (default: the program folder the program itself would use). The
// files come from the shipped program folder: the installer's own folder when it is a
// complete program folder (a build), else <prefix>/share/quorvant of an installation.
// A file already there is kept when it is whole: the station database must pass SQLite's
// integrity check (the user's own stations live in it), VELTAR.ini must be readable, and
// every other file must have the shipped size. A damaged one is replaced, and every file
// copied is checked the same way. VELTAR.ini is written last, so its presence marks a
// finished installation.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/arquivo_atomico.h"
#include "core/pasta_programa.h"
#include "core/veltar_ini.h"
#include "sites/conexao_sqlite.h"

namespace fs = std::filesystem;
using quorvant::PastaPrograma;
using quorvant::Status;

namespace {

constexpr int kSaidaUso = 2;
constexpr const char* kArquivosDados[] = {"pvdata2.db", "matriz.dad", "estados.dat", "matmark1.dat", "contornos.dat", "FONTES.txt"};

constexpr const char* kUso =
    "Uso: dados-instalador [PASTA]\n"
    "Instala os arquivos de dados e o VELTAR.ini na pasta do programa PASTA (sem ela, na pasta\n"
    "que o programa usa). Arquivos já instalados e íntegros são mantidos; um arquivo danificado\n"
    "é substituído pelo original.\n"
    "  -h, --help   mostra esta ajuda e não grava nada\n"
    "  --           o que vem depois é a pasta, mesmo que comece por \"-\"\n";

enum class Tipo { Banco, Veltar, Fixo };

// Whether the installed file is whole; the failure says what is wrong with it.
Status Integro(const fs::path& origem, const fs::path& destino, Tipo tipo) {
  std::error_code ec;
  if (!fs::is_regular_file(destino, ec)) return quorvant::Falha(destino.string() + " não é um arquivo comum.");
  switch (tipo) {
    case Tipo::Banco:
      return quorvant::VerificaIntegridadeBanco(destino);
    case Tipo::Veltar: {
      auto v = quorvant::LeVeltar(PastaPrograma(destino.parent_path()));
      return v ? quorvant::Sucesso() : quorvant::Falha(v.erro());
    }
    case Tipo::Fixo: {
      const auto esperado = fs::file_size(origem, ec);
      const auto tamanho = fs::file_size(destino, ec);
      if (ec || tamanho != esperado)
        return quorvant::Falha("O arquivo " + destino.string() + " tem " + std::to_string(tamanho) + " bytes em vez de " +
                               std::to_string(esperado) + ".");
      return quorvant::Sucesso();
    }
  }
  return quorvant::Sucesso();
}

// Installs `origem` at `destino` unless a whole copy is there already.
bool Instala(const fs::path& origem, const fs::path& destino, Tipo tipo) {
  std::error_code ec;
  if (!fs::exists(origem, ec)) return true;
  if (fs::exists(destino, ec)) {
    const Status s = Integro(origem, destino, tipo);
    if (s) return true;
    std::cout << "O arquivo " << destino.string() << " está danificado e será substituído pelo original: " << s.erro()
              << "\n";
  }
  fs::create_directories(destino.parent_path(), ec);
  if (Status s = quorvant::CopiaArquivoAtomico(origem, destino); !s) {
    std::cerr << s.erro() << "\n";
    return false;
  }
  if (Status s = Integro(origem, destino, tipo); !s) {
    std::cerr << "A cópia de " << origem.string() << " não ficou íntegra: " << s.erro() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> pastas;
  bool soPastas = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!soPastas && (a == "-h" || a == "--help")) {
      std::cout << kUso;
      return 0;
    }
    if (!soPastas && a == "--") {
      soPastas = true;
      continue;
    }
    if (!soPastas && a.size() > 1 && a.front() == '-') {
      std::cerr << "Opção desconhecida: " << a << "\n" << kUso;
      return kSaidaUso;
    }
    pastas.emplace_back(a);
  }
  if (pastas.size() > 1) {
    std::cerr << "Dê uma só pasta do programa.\n" << kUso;
    return kSaidaUso;
  }
  if (!pastas.empty() && pastas.front().empty()) {
    std::cerr << "A pasta do programa não pode ser vazia.\n" << kUso;
    return kSaidaUso;
  }

  const fs::path pastaExe = PastaPrograma::PastaDoExecutavel();
  const auto entregue = PastaPrograma::PastaEntregue(pastaExe);
  if (!entregue) {
    std::cerr << "Os dados do programa não foram encontrados junto a " << pastaExe.string()
              << " (VELTAR.ini ausente).\n";
    return 1;
  }
  const PastaPrograma fonte(*entregue);
  const PastaPrograma destino(!pastas.empty() ? PastaPrograma(fs::absolute(pastas.front()))
                                              : PastaPrograma::Determina(std::nullopt));
  std::error_code ec;
  fs::create_directories(destino.raiz(), ec);
  fs::create_directories(destino.Caminho("Projeto/DadosClima"), ec);
  fs::create_directories(destino.Caminho("dados"), ec);
  if (ec) {
    std::cerr << "Não foi possível criar a pasta do programa " << destino.raiz().string() << "\n";
    return 1;
  }
  bool ok = true;
  for (const char* nome : kArquivosDados) {
    std::string rel = std::string("dados/") + nome;
    const Tipo tipo = std::strcmp(nome, "pvdata2.db") == 0 ? Tipo::Banco : Tipo::Fixo;
    ok = Instala(fonte.Caminho(rel), destino.Caminho(rel), tipo) && ok;
  }
  if (fs::is_directory(fonte.Caminho("Figuras"), ec)) {
    for (const auto& e : fs::directory_iterator(fonte.Caminho("Figuras"), ec)) {
      if (e.is_regular_file())
        ok = Instala(e.path(), destino.Caminho("Figuras/" + e.path().filename().string()), Tipo::Fixo) && ok;
    }
  }
  if (!ok) return 1;
  if (!Instala(fonte.Caminho("VELTAR.ini"), destino.Caminho("VELTAR.ini"), Tipo::Veltar)) return 1;
  if (!destino.Existe("VELTAR.ini")) {
    auto s = quorvant::EscreveArquivoAtomico(destino.Caminho("VELTAR.ini"), "0\r\n");
    if (!s) {
      std::cerr << s.erro() << "\n";
      return 1;
    }
  }
  return 0;
}
