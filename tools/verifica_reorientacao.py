#!/usr/bin/env python3
"""Sweep of the re-orientation of generated climate years.

For a spread of stations (by latitude), several seeds and surfaces, generates a year
with `quorvant-cli gerar`, re-orients it with `quorvant-cli reorientar` and checks:

- no hour has TiltDIR above the extraterrestrial normal irradiance of its day, nor
  TiltRad above GLO plus that irradiance;
- re-orienting the year to the surface it was generated for keeps every month's
  TiltRad total close to the generated one (the worst deviation is reported).

Usage: tools/verifica_reorientacao.py [--cli build/bin/quorvant-cli] [--estacoes 20]
       [--sementes 5] [--superficies 10] [--limite-mensal 1.5]
Exit status 1 when a bound is broken or a month moves more than --limite-mensal %.
"""
import argparse
import csv
import io
import math
import os
import shutil
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIAS_MES = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
CONSTANTE_SOLAR = 1367.0
# Surfaces a year is generated for (tilt, azimuth), one per seed in turn.
SUPERFICIES_GERADAS = [(25, -20), (45, 0), (10, 90), (60, -150), (35, 10)]


def irradiancia_normal(dia):
    """Extraterrestrial normal irradiance (W/m²) of day of the year `dia` (1..365)."""
    g = 2 * math.pi * (dia - 1) / 365.0
    e0 = (1.00011 + 0.034221 * math.cos(g) + 0.00128 * math.sin(g) + 0.000719 * math.cos(2 * g)
          + 0.000077 * math.sin(2 * g))
    return CONSTANTE_SOLAR * e0


def cli(args, comando):
    r = subprocess.run([args.cli] + comando, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("falhou: %s\n%s%s" % (" ".join(comando), r.stdout, r.stderr))


def le_registros(caminho):
    """Records of the first year: (month, day, GLO, TiltRad, TiltDIR) per hour."""
    with open(caminho, encoding="latin-1") as f:
        linhas = f.read().splitlines()[2:2 + 8760]
    registros = []
    for linha in linhas:
        c = linha.split(",")
        registros.append((int(c[1]), int(c[2]), float(c[5]), float(c[8]), float(c[13])))
    return registros


def totais_mensais(registros):
    t = [0.0] * 12
    for mes, _, _, tilt, _ in registros:
        t[mes - 1] += tilt
    return t


def estacoes(args, home):
    r = subprocess.run([args.cli, "estacoes", "--home", home], capture_output=True, text=True, check=True)
    completas = [(float(l[1]), l[0]) for l in csv.reader(io.StringIO(r.stdout)) if l and l[3] == "completa"]
    completas.sort()
    # Evenly spread over latitude, the southernmost and northernmost included.
    n = min(args.estacoes, len(completas))
    if n == 1:
        return [completas[0][1]]
    return [completas[round(i * (len(completas) - 1) / (n - 1))][1] for i in range(n)]


def superficies(n):
    """n surfaces: tilts 0..90 and azimuths -180..180, evenly spread."""
    if n == 1:
        return [(45, 0)]
    return [(round(90 * i / (n - 1)), round(-180 + 360 * ((7 * i) % n) / (n - 1))) for i in range(n)]


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--cli", default=os.path.join(RAIZ, "build", "bin", "quorvant-cli"))
    p.add_argument("--estacoes", type=int, default=20)
    p.add_argument("--sementes", type=int, default=5)
    p.add_argument("--superficies", type=int, default=10)
    p.add_argument("--limite-mensal", type=float, default=1.5, help="percent")
    args = p.parse_args()

    normal = []
    for mes in range(12):
        for _ in range(DIAS_MES[mes]):
            normal.append(irradiancia_normal(len(normal) + 1))

    pior_mes = (0.0, None)
    pior_feixe = (-math.inf, None)  # TiltDIR - normal
    pior_total = (-math.inf, None)  # TiltRad - (GLO + normal)
    quebras = 0
    horas = 0
    with tempfile.TemporaryDirectory() as tmp:
        home = os.path.join(tmp, "home")
        shutil.copytree(os.path.join(RAIZ, "programa"), home)
        os.makedirs(os.path.join(home, "Projeto", "DadosClima"), exist_ok=True)
        met = os.path.join(home, "Projeto", "DadosClima", "DadosClima.met")
        gerado = os.path.join(tmp, "gerado.met")
        lista = estacoes(args, home)
        alvos = superficies(args.superficies)
        for estacao in lista:
            for semente in range(1, args.sementes + 1):
                incl, az = SUPERFICIES_GERADAS[(semente - 1) % len(SUPERFICIES_GERADAS)]
                cli(args, ["gerar", "--estacao", estacao, "--inclinacao", str(incl), "--azimute", str(az),
                           "--semente", str(semente), "--home", home])
                shutil.copyfile(met, gerado)
                original = totais_mensais(le_registros(gerado))
                for alvo_incl, alvo_az in [(incl, az)] + alvos:
                    cli(args, ["reorientar", "--inclinacao", str(alvo_incl), "--azimute", str(alvo_az),
                               "--arquivo", gerado, "--home", home])
                    registros = le_registros(met)
                    onde = "%s semente %d superficie %d/%d" % (estacao, semente, alvo_incl, alvo_az)
                    for h, (mes, dia, glo, tilt, tiltdir) in enumerate(registros):
                        i0n = normal[h // 24]
                        horas += 1
                        # The file holds whole Wh/m²: half a unit of rounding is allowed.
                        excesso_feixe = tiltdir - i0n
                        excesso_total = tilt - (glo + i0n)
                        if excesso_feixe > pior_feixe[0]:
                            pior_feixe = (excesso_feixe, "%s, %02d/%02d %dh" % (onde, dia, mes, h % 24))
                        if excesso_total > pior_total[0]:
                            pior_total = (excesso_total, "%s, %02d/%02d %dh" % (onde, dia, mes, h % 24))
                        if excesso_feixe > 0.5 or excesso_total > 0.5:
                            quebras += 1
                    if (alvo_incl, alvo_az) == (incl, az):
                        for m, (a, b) in enumerate(zip(original, totais_mensais(registros))):
                            desvio = 100.0 * abs(b - a) / a if a > 0 else 0.0
                            if desvio > pior_mes[0]:
                                pior_mes = (desvio, "%s, mes %d: %.0f -> %.0f Wh/m2" % (onde, m + 1, a, b))
            print("%-40s ok" % estacao, flush=True)

    print()
    print("estacoes %d x sementes %d x superficies %d (+ a propria): %d horas verificadas"
          % (len(lista), args.sementes, len(alvos), horas))
    print("horas acima dos limites: %d" % quebras)
    print("maior TiltDIR - I0n: %.1f W/m2 (%s)" % pior_feixe)
    print("maior TiltRad - (GLO + I0n): %.1f W/m2 (%s)" % pior_total)
    print("pior mes reorientado para a propria superficie: %.2f %% (%s)" % pior_mes)
    return 1 if quebras or pior_mes[0] > args.limite_mensal else 0


if __name__ == "__main__":
    sys.exit(main())
