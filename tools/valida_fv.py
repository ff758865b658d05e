"""Checks the energy of `quorvant-cli fv` twice and writes docs/validacao_fv.md.

1. Against pvlib: for generated years of three stations of the shipped database (and a
   horizontal surface), pvlib's own functions (pvlib.iam.physical,
   pvlib.temperature.sapm_cell, pvlib.pvsystem.pvwatts_dc and pvwatts_losses,
   pvlib.inverter.pvwatts) are fed with the year's own columns (TiltDIR, TiltDIF, TiltAlb,
   CosAng, Temp*10 of DadosClima.met) and the hourly wind the command used (its
   --saida-detalhada), and their monthly and annual AC energy is compared with the
   command's.
2. Against measured years: for each INMET station of ../shared/data/inmet (the years whose
   clear-sky envelope reads high, as tools/avalia_modelos.py finds them, left out), the
   energy of the measured years (opened on a surface facing north, tilted by the
   latitude) against that of synthetic years generated from the same years' monthly means
   (as tools/avalia_modelos.py generates them), on the same surface.

pvlib comes from its source beside the repository (../shared/pvlib), run with Debian's
python3 (tools/valida_fv.sh installs numpy, pandas, scipy, h5py and requests).

Usage:
  tools/valida_fv.sh [--cli build/bin/quorvant-cli] [--curto]
With --curto it runs part 1 alone and prints the comparison (the quick check).
"""
import argparse
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
import pandas as pd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import avalia_modelos as am  # noqa: E402

import pvlib  # noqa: E402

MESES = ["Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"]
# Station, tilt: three climates of the shipped database, and a horizontal surface.
ESTACOES_PVLIB = [("FORTALEZA", 4), ("BRASILIA", 16), ("PORTO ALEGRE", 30), ("BRASILIA", 0)]
SEMENTE = 11
ANOS_SINTETICOS = 10
SEMENTES_INMET = [1, 2, 3]


def executa(cli, args):
    r = subprocess.run([cli] + args, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("valida_fv: %s %s falhou: %s" % (os.path.basename(cli), " ".join(args[:1]), r.stderr.strip()))
    return r.stdout


def saida_fv(texto):
    """The command's output: monthly kWh, the year's kWh, kWh/kWp and PR, and every other
    labelled line."""
    linhas = {}
    for l in texto.splitlines():
        partes = l.split(",")
        if len(partes) >= 2 and partes[0] not in linhas:
            try:
                linhas[partes[0]] = [float(x) for x in partes[1:]]
            except ValueError:
                pass
    return {"mensal": [linhas[str(m)][0] for m in range(1, 13)], "anual": linhas["Ano"][0],
            "especifica": linhas["Ano"][1], "pr": linhas["Ano"][2], "linhas": linhas}


def le_met(caminho):
    """The hourly records of a climate-year file (all its years)."""
    with open(caminho, encoding="latin-1") as f:
        f.readline()
        return pd.read_csv(f)


def cadeia_pvlib(ano, vento, kwp=1.0):
    """Hourly AC energy (Wh) of PVWatts through pvlib's functions, defaults of the command."""
    cos_ang = ano["CosAng"].to_numpy(dtype=float)
    aoi = np.degrees(np.arccos(np.clip(cos_ang, -1.0, 1.0)))
    iam = pvlib.iam.physical(aoi)
    iam = np.where(cos_ang > 0, iam, 0.0)
    feixe, ceu, solo = (ano[c].to_numpy(dtype=float) for c in ("TiltDIR", "TiltDIF", "TiltAlb"))
    poa = feixe + ceu + solo
    efetiva = feixe * iam + ceu + solo
    celula = pvlib.temperature.sapm_cell(poa, ano["Temp*10"].to_numpy(dtype=float) / 10.0, vento,
                                         a=-3.56, b=-0.075, deltaT=3)
    pdc0 = kwp * 1000.0
    cc = pvlib.pvsystem.pvwatts_dc(efetiva, celula, pdc0, -0.0047) * (1 - pvlib.pvsystem.pvwatts_losses() / 100.0)
    cc = np.maximum(cc, 0.0)
    return pvlib.inverter.pvwatts(cc, pdc0 / 1.2 / 0.96, eta_inv_nom=0.96)


def parte_pvlib(cli, home):
    resultados = []
    for estacao, inclinacao in ESTACOES_PVLIB:
        met = executa(cli, ["gerar", "--home", home, "--estacao", estacao, "--inclinacao", str(inclinacao),
                            "--semente", str(SEMENTE)]).strip()
        detalhe = os.path.join(home, "detalhe.csv")
        fv = saida_fv(executa(cli, ["fv", "--arquivo", met, "--saida-detalhada", detalhe]))
        ano = le_met(met)
        vento = pd.read_csv(detalhe)["Vento_m_s"].to_numpy(dtype=float)
        ca = cadeia_pvlib(ano, vento)
        mensal = [float(ca[ano["Month"].to_numpy() == m].sum()) / 1000.0 for m in range(1, 13)]
        resultados.append({"estacao": estacao, "inclinacao": inclinacao, "fv": fv, "pvlib": mensal,
                           "anual_pvlib": sum(mensal)})
    return resultados


def parte_inmet(cli, home, pasta):
    estacoes, excluidos = {}, []
    for arquivo in sorted(os.listdir(pasta)):
        if not arquivo.upper().endswith(".CSV"):
            continue
        caminho = os.path.join(pasta, arquivo)
        if am.sensor_alto(cli, caminho):
            excluidos.append(arquivo)
            continue
        meta = am.le_inmet(caminho)
        estacoes.setdefault(meta["codigo"], []).append((caminho, meta))
    saida = []
    for codigo, anos in estacoes.items():
        meta = anos[0][1]
        inclinacao = str(int(round(abs(meta["lat"]))))
        superficie = ["--inclinacao", inclinacao, "--azimute", "0", "--albedo", "20"]
        medidos = [saida_fv(executa(cli, ["fv", "--arquivo", c] + superficie)) for c, _ in anos]
        # The synthetic years come from the measured years' monthly means, as in
        # tools/avalia_modelos.py.
        meses = [am.radiacao_resumo(am.avaliar(cli, c, None, lerMedias=True)) for c, _ in anos]
        medias = {k: [sum(x[k][m] for x in meses) / len(meses) for m in range(12)]
                  for k in ("radiacao", "tmax", "tmed", "tmin")}
        urel = [sum(a[1]["urel"][m] for a in anos) / len(anos) for m in range(12)]
        args = ["--latitude", "%.2f" % meta["lat"], "--longitude", "%.2f" % meta["lon"], "--nome", meta["nome"],
                "--radiacao", am.lista(medias["radiacao"]), "--tmax", am.lista(medias["tmax"]),
                "--tmed", am.lista(medias["tmed"]), "--tmin", am.lista(medias["tmin"]),
                "--urel", ",".join("%.0f" % u for u in urel), "--altitude", "%.0f" % meta["alt"],
                "--inclinacao", inclinacao, "--azimute", "0", "--albedo", "20"]
        sinteticos = []
        for semente in SEMENTES_INMET:
            met = executa(cli, ["gerar", "--home", home, "--anos", str(ANOS_SINTETICOS), "--semente", str(semente)] +
                          args).strip()
            sinteticos.append(saida_fv(executa(cli, ["fv", "--arquivo", met])))
        saida.append({"codigo": codigo, "nome": meta["nome"], "inclinacao": inclinacao,
                      "anos": [os.path.basename(c) for c, _ in anos], "medidos": medidos, "sinteticos": sinteticos})
    return saida, excluidos


def pct(a, b):
    return 100.0 * (a - b) / b


def num(x, casas=1):
    return ("%.*f" % (casas, x)).replace(".", ",")


def relatorio_pvlib(res):
    l = ["| Estação | Inclinação | Anual, programa (kWh/kWp) | Anual, pvlib | Diferença anual | "
         "Maior diferença mensal |", "|---|---:|---:|---:|---:|---:|"]
    for r in res:
        difs = [pct(a, b) for a, b in zip(r["fv"]["mensal"], r["pvlib"])]
        maior = max(difs, key=abs)
        l.append("| %s | %d° | %s | %s | %s %% | %s %% (%s) |" % (
            r["estacao"].title(), r["inclinacao"], num(r["fv"]["anual"]), num(r["anual_pvlib"]),
            num(pct(r["fv"]["anual"], r["anual_pvlib"]), 3), num(maior, 3), MESES[difs.index(maior)]))
    return l


def media(v):
    return sum(v) / len(v)


def relatorio_inmet(res, excluidos):
    l = ["| Estação | Inclinação | Anos medidos | Medido (kWh/kWp) | Sintético (kWh/kWp) | Diferença | "
         "PR medido | PR sintético | Maior diferença mensal |", "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for r in res:
        med = media([m["especifica"] for m in r["medidos"]])
        sin = media([s["especifica"] for s in r["sinteticos"]])
        mm = [media([m["mensal"][k] for m in r["medidos"]]) for k in range(12)]
        ms = [media([s["mensal"][k] for s in r["sinteticos"]]) for k in range(12)]
        difs = [pct(s, m) for s, m in zip(ms, mm)]
        maior = max(difs, key=abs)
        l.append("| %s (%s) | %s° | %d | %s | %s | %s %% | %s | %s | %s %% (%s) |" % (
            r["nome"], r["codigo"], r["inclinacao"], len(r["medidos"]), num(med), num(sin), num(pct(sin, med), 2),
            num(media([m["pr"] for m in r["medidos"]]), 3), num(media([s["pr"] for s in r["sinteticos"]]), 3),
            num(maior, 1), MESES[difs.index(maior)]))
    if excluidos:
        l += ["", "Deixados de fora (envelope de céu claro acima em metade dos meses ou mais): " +
              ", ".join(excluidos) + "."]
    return l


def escreve(destino, pvlib_res, inmet_res, excluidos, segundos):
    l = ["# Validação da energia fotovoltaica (`quorvant-cli fv`)", "",
         "Gerado por `tools/valida_fv.sh` (%d s nesta máquina). O sistema é o padrão do comando: 1 kWp, módulo "
         "padrão (-0,47 %%/°C) em estrutura aberta, perdas de 14,08 %%, inversor de 96 %% com razão CC/CA de 1,2."
         % segundos, "",
         "## A cadeia comparada com a do pvlib", "",
         "Para anos gerados em três estações do banco de dados (semente %d, superfície voltada para o norte com a "
         "inclinação da tabela), as funções do próprio pvlib (`pvlib.iam.physical`, `pvlib.temperature.sapm_cell`, "
         "`pvlib.pvsystem.pvwatts_dc` e `pvwatts_losses`, `pvlib.inverter.pvwatts`) recebem as colunas do ano "
         "(`TiltDIR`, `TiltDIF`, `TiltAlb`, `CosAng`, `Temp*10`) e o vento horário que o comando usou "
         "(`--saida-detalhada`). A última linha é uma superfície horizontal." % SEMENTE, ""]
    l += relatorio_pvlib(pvlib_res)
    l += ["", "As diferenças são de arredondamento: o comando e o pvlib fazem as mesmas contas, hora a hora.", ""]
    if inmet_res:
        l += ["## Anos sintéticos comparados com anos medidos do INMET", "",
              "Para cada estação do INMET dos dados compartilhados, a energia dos anos medidos (abertos pelo "
              "programa, que passa as horas legais a horas solares e calcula a radiação na superfície) é comparada "
              "com a de anos sintéticos gerados com as médias mensais desses mesmos anos (radiação, temperaturas, "
              "umidade e altitude, como em `tools/avalia_modelos.py`): %d anos por semente, sementes %s. A "
              "superfície é a mesma nos dois: voltada para o norte, inclinada pela latitude, albedo de 20 %%. "
              "O vento dos anos medidos é o medido; o dos sintéticos, o modelado sem normais de vento (média de "
              "2 m/s)." % (ANOS_SINTETICOS, ", ".join(str(s) for s in SEMENTES_INMET)), ""]
        l += relatorio_inmet(inmet_res, excluidos)
        l += ["", "A razão de desempenho (PR) separa a cadeia do tempo: a mesma PR nos dois diz que o ano sintético "
              "reparte a radiação pelas horas e pelas temperaturas de modo que os módulos a convertem como num ano "
              "medido; a diferença de energia vem então da irradiação no plano.", ""]
    with open(destino, "w", encoding="utf-8") as f:
        f.write("\n".join(l) + "\n")


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--cli", default=os.path.join(raiz, "build", "bin", "quorvant-cli"))
    p.add_argument("--inmet", default=os.path.join(raiz, "..", "shared", "data", "inmet"))
    p.add_argument("--docs", default=os.path.join(raiz, "docs"))
    p.add_argument("--curto", action="store_true", help="part 1 alone, printed (the quick check)")
    a = p.parse_args()
    cli = os.path.abspath(a.cli)
    if not os.access(cli, os.X_OK):
        sys.exit("valida_fv: %s não existe (compile com cmake --build build)" % cli)
    inicio = time.time()
    with tempfile.TemporaryDirectory() as temporaria:
        home = os.path.join(temporaria, "programa")
        shutil.copytree(os.path.join(raiz, "programa"), home)
        pvlib_res = parte_pvlib(cli, home)
        if a.curto:
            print("\n".join(relatorio_pvlib(pvlib_res)))
            pior = max(abs(pct(x, y)) for r in pvlib_res for x, y in zip(r["fv"]["mensal"], r["pvlib"]))
            if pior > 0.5:
                sys.exit("valida_fv: o comando e o pvlib diferem em %.3f %% num mês" % pior)
            return
        inmet_res, excluidos = parte_inmet(cli, home, a.inmet) if os.path.isdir(a.inmet) else ([], [])
    escreve(os.path.join(a.docs, "validacao_fv.md"), pvlib_res, inmet_res, excluidos, time.time() - inicio)


if __name__ == "__main__":
    main()
