// quorvant-cli local: the site record a pick on a state map at a point would give.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/ano_do_comando.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/conversao.h"
#include "core/pasta_programa.h"
#include "generation/correcao_altitude.h"
#include "sites/dados_locais.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

namespace quorvant::cli {

namespace {

void AjudaLocal(std::ostream& out) {
  out << "Uso: quorvant-cli local [--home PASTA] --latitude LAT --longitude LON --fonte mapas|interpolacao\n"
         "       [--altitude M]\n\n"
         "Mostra os dados mensais que um clique no mapa de um estado daria nesse ponto: a estação do\n"
         "banco de dados a menos de 0,10 grau, se houver; senão os valores dos mapas (mapas) ou a\n"
         "interpolação das três estações mais próximas (interpolacao), com o nome \"Interpolado\".\n\n"
         "Saída: a primeira linha é o nome; depois doze linhas MÊS,RAD,TMAX,TMED,TMIN,UREL\n"
         "(radiação em kWh/m² dia, temperaturas em °C, umidade relativa em %; ponto decimal); por fim\n"
         "uma linha \"Altitude: ...\" com a altitude do local e de onde ela vem, a altitude das estações\n"
         "de onde vieram as temperaturas e a correção que a opção --correcao-altitude de gerar faria.\n\n"
         "Opções:\n"
         "  --home PASTA          pasta do programa (padrão: QUORVANT_HOME ou a pasta do executável)\n"
         "  --latitude LAT        graus, negativa ao sul do equador (-90 a 90)\n"
         "  --longitude LON       graus, positiva a oeste de Greenwich (-180 a 180)\n"
         "  --fonte FONTE         mapas ou interpolacao\n"
         "  --altitude M          altitude do ponto em metros (-500 a 9000); sem ela, a das estações\n"
         "  --help                mostra esta ajuda\n\n"
         "A posição é arredondada para centésimos de grau. Números aceitam vírgula ou ponto decimal.\n";
}

Resultado<int16_t> Centesimos(const Argumentos& a, const std::string& opcao, double limite) {
  auto texto = Obrigatorio(a, opcao);
  if (!texto) return Resultado<int16_t>::falha(texto.erro());
  auto n = NumeroUnico(*texto, opcao);
  if (!n) return Resultado<int16_t>::falha(n.erro());
  if (*n < -limite || *n > limite)
    return Resultado<int16_t>::falha(opcao + " deve estar entre " + std::to_string(static_cast<int>(-limite)) + " e " +
                                     std::to_string(static_cast<int>(limite)) + " graus: " + *texto);
  return Resultado<int16_t>::ok(static_cast<int16_t>(ArredondaPar(*n * 100.0)));
}

// "Altitude: 850 m (digitada); temperaturas das estações a 640 m; correção de altitude
// (--correcao-altitude): -1.4 °C".
std::string LinhaAltitude(const tRad& r, bool digitada, bool estacao) {
  const NormaisMensais& n = r.normais;
  auto metros = [](double m) { return std::to_string(static_cast<long long>(std::llround(m))) + " m"; };
  std::string s = "Altitude: ";
  if (!NormaisMensais::Tem(n.altitudeM)) s += "desconhecida";
  else s += metros(n.altitudeM) + (digitada ? " (digitada)" : estacao ? " (da estação)" : " (das estações vizinhas)");
  if (estacao || (digitada && !NormaisMensais::Tem(n.altitudeFontesM)))
    return s + "; temperaturas do próprio local: sem correção de altitude";
  if (!NormaisMensais::Tem(n.altitudeFontesM))
    return s + "; altitude das estações das temperaturas desconhecida: sem correção de altitude";
  char correcao[32];
  std::snprintf(correcao, sizeof correcao, "%+.1f", CorrecaoAltitudeC(r));
  return s + "; temperaturas das estações a " + metros(n.altitudeFontesM) +
         "; correção de altitude (--correcao-altitude, nos modelos recomendados): " + correcao + " °C";
}

}  // namespace

int ComandoLocal(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--home", "--latitude", "--longitude", "--fonte", "--altitude"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaLocal(out);
    return kSaidaOk;
  }
  auto latitude = Centesimos(*a, "--latitude", 90);
  auto longitude = Centesimos(*a, "--longitude", 180);
  auto fonteTexto = Obrigatorio(*a, "--fonte");
  for (const std::string* erro : {&latitude.erro(), &longitude.erro(), &fonteTexto.erro()}) {
    if (!erro->empty()) {
      err << *erro << "\n";
      return kSaidaUso;
    }
  }
  FonteSelecao fonte;
  if (*fonteTexto == "mapas") {
    fonte = FonteSelecao::Mapas;
  } else if (*fonteTexto == "interpolacao") {
    fonte = FonteSelecao::Interpolacao;
  } else {
    err << "--fonte deve ser mapas ou interpolacao: " << *fonteTexto << "\n";
    return kSaidaUso;
  }

  std::optional<double> altitude;
  if (a->Tem("--altitude")) {
    auto valor = NumeroNaFaixa(*a, "--altitude", nullptr, -500, 9000, "-500 e 9000 m");
    if (!valor) {
      err << valor.erro() << "\n";
      return kSaidaUso;
    }
    altitude = valor->valor;
  }

  PastaPrograma pasta = PastaDoComando(*a);
  auto dados = CarregaDadosLocais(pasta, fonte == FonteSelecao::Mapas);
  if (!dados) {
    err << dados.erro() << "\n";
    return kSaidaFalha;
  }
  Selecao s = SelecionaPonto(dados->estacoes, dados->matrizes, fonte, *latitude, *longitude);
  if (altitude) s.registro.normais.altitudeM = *altitude;
  EscreveRegistro(out, s.registro);
  out << LinhaAltitude(s.registro, altitude.has_value(), s.estacao != 0) << "\n";
  return kSaidaOk;
}

}  // namespace quorvant::cli
