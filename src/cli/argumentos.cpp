#include "cli/argumentos.h"

#include "core/instalacao.h"

#include <charconv>
#include <cmath>

namespace quorvant::cli {

Resultado<Argumentos> Argumentos::Interpreta(const std::vector<std::string>& args, const std::set<std::string>& comValor,
                                             const std::set<std::string>& semValor) {
  using R = Resultado<Argumentos>;
  Argumentos a;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string nome = arg, valor;
    bool valorJunto = false;
    if (auto igual = arg.find('='); arg.rfind("--", 0) == 0 && igual != std::string::npos) {
      nome = arg.substr(0, igual);
      valor = arg.substr(igual + 1);
      valorJunto = true;
    }
    if (semValor.count(nome) && !valorJunto) {
      a.flags_.insert(nome);
      continue;
    }
    if (!comValor.count(nome)) {
      if (arg.rfind("-", 0) == 0) return R::falha("Opção desconhecida: " + nome);
      return R::falha("Argumento inesperado: " + arg);
    }
    if (a.valores_.count(nome)) return R::falha("Opção repetida: " + nome);
    if (!valorJunto) {
      if (i + 1 >= args.size()) return R::falha("Falta o valor da opção " + nome);
      valor = args[++i];
    }
    a.valores_[nome] = valor;
  }
  return R::ok(std::move(a));
}

std::optional<std::string> Argumentos::Valor(const std::string& opcao) const {
  auto it = valores_.find(opcao);
  if (it == valores_.end()) return std::nullopt;
  return it->second;
}

namespace {

std::optional<double> NumeroCompleto(std::string texto) {
  while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  if (texto.empty()) return std::nullopt;
  for (char c : texto)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  const char* inicio = texto.data();
  if (*inicio == '+') ++inicio;
  double v = 0;
  auto [fim, ec] = std::from_chars(inicio, texto.data() + texto.size(), v);
  if (ec != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

Resultado<double> NumeroUnico(const std::string& texto, const std::string& opcao) {
  std::string t = texto;
  if (auto v = t.find(','); v != std::string::npos) {
    if (t.find(',', v + 1) != std::string::npos || t.find('.') != std::string::npos)
      return Resultado<double>::falha("Valor inválido para " + opcao + ": " + texto);
    t[v] = '.';
  }
  auto n = NumeroCompleto(t);
  if (!n) return Resultado<double>::falha("Valor inválido para " + opcao + ": " + texto);
  return Resultado<double>::ok(*n);
}

Resultado<long long> InteiroUnico(const std::string& texto, const std::string& opcao) {
  auto n = NumeroCompleto(texto);
  if (!n || *n != std::floor(*n) || std::fabs(*n) > 9.0e15 || texto.find_first_of(".eE") != std::string::npos)
    return Resultado<long long>::falha("Valor inválido para " + opcao + " (esperado um número inteiro): " + texto);
  return Resultado<long long>::ok(static_cast<long long>(*n));
}

Resultado<std::vector<double>> ListaNumeros(const std::string& texto, size_t quantidade, const std::string& opcao) {
  using R = Resultado<std::vector<double>>;
  std::vector<double> valores;
  size_t inicio = 0;
  while (true) {
    size_t fim = texto.find(',', inicio);
    std::string parte = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    auto n = NumeroCompleto(parte);
    if (!n) return R::falha("Valor inválido em " + opcao + ": \"" + parte + "\"");
    valores.push_back(*n);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  if (valores.size() != quantidade)
    return R::falha(opcao + " precisa de " + std::to_string(quantidade) + " valores separados por vírgula (foram dados " +
                    std::to_string(valores.size()) + ")");
  return R::ok(std::move(valores));
}

Resultado<NumeroTexto> NumeroNaFaixa(const Argumentos& a, const std::string& opcao, const char* padrao, double minimo,
                                     double maximo, const std::string& faixa) {
  using R = Resultado<NumeroTexto>;
  std::string texto;
  if (auto v = a.Valor(opcao)) texto = *v;
  else if (padrao) texto = padrao;
  else return R::falha("Falta a opção obrigatória " + opcao);
  auto n = NumeroUnico(texto, opcao);
  if (!n) return R::falha(n.erro());
  if (*n < minimo || *n > maximo) return R::falha(opcao + " deve estar entre " + faixa + ": " + texto);
  return R::ok({*n, texto});
}

Resultado<std::string> Obrigatorio(const Argumentos& a, const std::string& opcao) {
  if (auto v = a.Valor(opcao)) return Resultado<std::string>::ok(*v);
  return Resultado<std::string>::falha("Falta a opção obrigatória " + opcao);
}

PastaPrograma PastaDoComando(const Argumentos& a) {
  PastaPrograma pasta = PastaPrograma::Determina(a.Valor("--home"));
  VerificaInstalacao(pasta, PastaPrograma::PastaDoExecutavel());
  return pasta;
}

std::optional<std::vector<std::string>> SeparaLista(const std::vector<std::string>& args, const std::string& opcao,
                                                    std::vector<std::string>& resto) {
  std::optional<std::vector<std::string>> lista;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != opcao) {
      resto.push_back(args[i]);
      continue;
    }
    if (!lista) lista.emplace();
    while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) lista->push_back(args[++i]);
  }
  return lista;
}

}  // namespace quorvant::cli
