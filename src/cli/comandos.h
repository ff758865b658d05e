#pragma once
// The subcommands of quorvant-cli. Each gets the arguments after its name and
// returns the exit status (0 ok, 1 failure, 2 bad arguments).
#include <ostream>
#include <string>
#include <vector>

namespace quorvant::cli {

using Args = std::vector<std::string>;

int ComandoInclinada(const Args& args, std::ostream& out, std::ostream& err);
int ComandoGerar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoReorientar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoEstacoes(const Args& args, std::ostream& out, std::ostream& err);
int ComandoLocal(const Args& args, std::ostream& out, std::ostream& err);
int ComandoExportar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoAvaliar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoConverter(const Args& args, std::ostream& out, std::ostream& err);
int ComandoImportar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoVerificar(const Args& args, std::ostream& out, std::ostream& err);
int ComandoAnoTipico(const Args& args, std::ostream& out, std::ostream& err);
int ComandoFv(const Args& args, std::ostream& out, std::ostream& err);

// Runs the command line (argv[0] excluded).
int ExecutaCli(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace quorvant::cli
