"""Fits the climate relations the generation uses (generation/teto_ceu_claro.h,
generation/temperatura_clima.h, generation/clima_complementar.h) to the INMET 2024
hourly files of ../shared/data/inmet2024, each instrument checked first
(tools/clima_inmet.py), and checks them on held-out stations: the relations are fitted
on every other station (sorted by file name) and their error measured on the rest, then
fitted on all.

Usage: /usr/bin/python3 tools/ajusta_clima.py [--inmet ../shared/data/inmet2024]
(Debian's python3-numpy; about three minutes.)
"""
import argparse
import glob
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clima_inmet  # noqa: E402


def agua_precipitavel(t, u):
    """Gueymard (1994), as solar/ceu_claro.cpp."""
    T = t + 273.15
    th = T / 273.15
    hv = 0.4976 + 1.5265 * th + math.exp(13.6897 * th - 14.9188 * th ** 3)
    x = 100.0 / T
    es = math.exp(22.330 - 49.140 * x - 10.922 * x * x - 0.39015 * T / 100.0)
    return max(0.1 * hv * 216.7 * (u / 100) * es / T, 0.2)


def ajusta(X, y, nomes, rotulo, treino):
    """Least squares on the training rows; the rmse on the held-out rows and the fit on all."""
    c, _, _, _ = np.linalg.lstsq(X[treino], y[treino], rcond=None)
    fora = ~treino
    rmse_fora = float(np.sqrt(np.mean((X[fora] @ c - y[fora]) ** 2)))
    c_todos, _, _, _ = np.linalg.lstsq(X, y, rcond=None)
    rmse = float(np.sqrt(np.mean((X @ c_todos - y) ** 2)))
    termos = " ".join("%+.4f %s" % (v, n) for v, n in zip(c_todos, nomes))
    print("%s = %s  (rmse %.3f; fitted on half, rmse %.3f on the other half; n %d)" % (rotulo, termos, rmse, rmse_fora, len(y)))
    return c_todos


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--inmet", default=os.path.join(raiz, "..", "shared", "data", "inmet2024"))
    a = p.parse_args()
    estacoes = []
    for i, arquivo in enumerate(sorted(glob.glob(os.path.join(a.inmet, "*.CSV")))):
        e = clima_inmet.estatisticas(clima_inmet.le_com_verificacao(arquivo))
        e["par"] = i % 2 == 0
        estacoes.append(e)
    print("files %d; passing: radiation %d, temperature %d, humidity %d, wind %d, pressure %d" % (
        len(estacoes), *(sum(e["q"][k] for e in estacoes) for k in ("radiacao", "t", "ur", "v", "p"))))

    # Daily clearness limits, month by month.
    linhas = []
    for e in estacoes:
        if not (e["q"]["radiacao"] and e["q"]["ur"] and e["q"]["t"]):
            continue
        for m in range(12):
            v = [e["kt_mensal"][m], e["kt_mensal_max"][m], e["kt_mensal_min"][m], e["ur_mensal"][m], e["t_mensal"][m]]
            if any(x is None or math.isnan(x) for x in v):
                continue
            linhas.append(v + [agua_precipitavel(v[4], v[3]), e["par"]])
    A = np.array([l[:6] for l in linhas])
    treino = np.array([l[6] for l in linhas])
    kt, maior, menor, ur, _, w = A.T
    X = np.column_stack([np.ones_like(kt), kt, np.log(w), ur / 100])
    ajusta(X, maior, ["", "Kt", "ln w", "UR"], "largest daily Kt of a month", treino)
    ajusta(X, menor, ["", "Kt", "ln w", "UR"], "smallest daily Kt of a month", treino)

    # Temperature: hour of the maximum (solar time), persistence, spread.
    T = [e for e in estacoes if e["q"]["t"] and e["q"]["ur"]]
    ur = np.array([np.nanmean(e["ur_mensal"]) for e in T])
    amp = np.array([np.nanmean(np.array(e["tmax_mensal"]) - np.array(e["tmin_mensal"])) for e in T])
    lat = np.array([abs(e["lat"]) for e in T])
    solar = np.array([e["hora_tmax"] + (e["lon"] - 15 * e["fuso"]) / 15.0 for e in T])
    treino = np.array([e["par"] for e in T])
    um = np.ones_like(ur)
    ajusta(np.column_stack([um, ur, amp]), solar, ["", "UR", "A"], "solar hour of the daily maximum", treino)
    ajusta(np.column_stack([um, ur, lat]), np.array([e["t_lag1"] for e in T]), ["", "UR", "|lat|"],
           "lag-1 of the daily mean temperature", treino)
    ajusta(np.column_stack([um, lat]), np.array([e["t_desvio_diario"] for e in T]), ["", "|lat|"],
           "spread of the daily means (degC)", treino)

    # Wind, from the mean hourly speed.
    V = [e for e in estacoes if e["q"]["v"]]
    v = np.array([e["vento_medio"] for e in V])
    treino = np.array([e["par"] for e in V])
    X = np.column_stack([np.ones_like(v), np.log(v)])
    ajusta(X, np.array([e["vento_k"] for e in V]), ["", "ln v"], "hourly Weibull shape", treino)
    ajusta(X, np.array([e["calmas"] for e in V]) / 100, ["", "ln v"], "share of calm hours", treino)
    ajusta(np.column_stack([np.ones_like(v), v]), np.array([e["vento_lag1"] for e in V]), ["", "v"], "hourly lag-1", treino)
    perfil = np.array([(max(e["vento_perfil"]) - min(e["vento_perfil"])) / np.mean(e["vento_perfil"]) for e in V])
    ajusta(X, perfil, ["", "ln v"], "daily cycle range / mean", treino)
    print("hour of the mean day's peak: median %.1f h" % np.median([e["vento_hora_pico"] for e in V]))

    # Pressure.
    P = [e for e in estacoes if e["q"]["p"]]
    lat = np.array([abs(e["lat"]) for e in P])
    treino = np.array([e["par"] for e in P])
    ajusta(np.column_stack([np.ones_like(lat), lat, lat * lat]), np.array([e["p_desvio_diario"] for e in P]),
           ["", "|lat|", "lat²"], "spread of the daily pressure (hPa)", treino)
    print("lag-1 of the daily pressure: mean %.2f" % np.mean([e["p_lag1"] for e in P]))


if __name__ == "__main__":
    main()
