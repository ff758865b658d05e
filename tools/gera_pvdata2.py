"""Builds dados/pvdata2.db, the station database, from stations.csv.

- The schema is the project's own src/sites/pvdata2_schema.sql.
- One relacao row per station, in the order of stations.csv. Positions are degrees
  rounded to whole hundredths (latitude south negative, longitude converted to west
  positive). A name shared by two stations gets its state in parentheses.
- One row per station in each monthly table for which the station has at least one
  monthly value; a missing month is NULL (the program reads it as 0). A station without
  radiation therefore has no Radiacao row; when it has sunshine and cloudiness rows the
  program takes its radiation from map grid 1.
- Radiacao kWh/m2 per day, temperatures degC as published; UmidadeRelativa whole
  percent (halves to even); Insolacao sunshine hours per month; Nebulosidade cloudiness
  as published (0..1).
- One NormaisComplementares row per station: its altitude (m) and code from
  stations.csv, and the INMET 1991-2020 normals of the station with that code
  (normais_inmet.py); a month without a value is NULL. Nebulosidade there is in tenths.
- The file is written in one transaction in a fixed order and compacted with VACUUM,
  so the same input gives the same bytes.
"""
import os
import sqlite3

from dados_comum import MESES, arredonda_par, centesimos, le_estacoes, nomes_unicos, valor
from normais_inmet import GRANDEZAS, le_normais

TABELAS = [
    ("Radiacao", "rad", float),
    ("TemperaturaMaxima", "tmax", float),
    ("TemperaturaMedia", "tmed", float),
    ("TemperaturaMinima", "tmin", float),
    ("UmidadeRelativa", "rh", arredonda_par),
    ("Insolacao", "sun", float),
    ("Nebulosidade", "cloud", float),
]


def gera(fontes, saida, raiz_projeto):
    with open(os.path.join(raiz_projeto, "src", "sites", "pvdata2_schema.sql"), encoding="utf-8") as f:
        esquema = f.read()
    destino = os.path.join(saida, "dados", "pvdata2.db")
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    if os.path.exists(destino):
        os.remove(destino)
    estacoes = le_estacoes(fontes)
    nomes = nomes_unicos(estacoes)
    con = sqlite3.connect(destino, isolation_level=None)
    try:
        con.execute("PRAGMA journal_mode=DELETE")
        con.executescript(esquema)
        con.execute("BEGIN")
        colunas = ",".join('"%s"' % m for m in MESES)
        marcas = ",".join("?" * 13)
        for e, nome in zip(estacoes, nomes):
            lat = centesimos(float(e["lat"])) / 100.0
            lon = centesimos(-float(e["lon"])) / 100.0
            con.execute('INSERT INTO relacao ("Estação", latitude, longitude) VALUES (?,?,?)',
                        (nome, lat, lon))
        for tabela, prefixo, conv in TABELAS:
            for e, nome in zip(estacoes, nomes):
                vals = [valor(e, "%s_%d" % (prefixo, m)) for m in range(1, 13)]
                if all(v is None for v in vals):
                    continue
                vals = [None if v is None else conv(v) for v in vals]
                con.execute('INSERT INTO %s ("Estação",%s) VALUES (%s)' % (tabela, colunas, marcas),
                            [nome] + vals)
        normais = le_normais(fontes)
        prefixos = [g[0] for g in GRANDEZAS]
        colunas_n = ",".join(['"Estação"', "Altitude", "CodigoOMM"] +
                             ['"%s_%s"' % (p, m) for p in prefixos for m in MESES])
        marcas_n = ",".join("?" * (3 + 12 * len(prefixos)))
        for e, nome in zip(estacoes, nomes):
            codigo = e["code"].strip()
            vals = [nome, valor(e, "alt_m"), codigo or None]
            for p in prefixos:
                vals += normais[p].get(codigo, [None] * 12)
            con.execute("INSERT INTO NormaisComplementares (%s) VALUES (%s)" % (colunas_n, marcas_n), vals)
        con.execute("COMMIT")
        con.execute("VACUUM")
    finally:
        con.close()
