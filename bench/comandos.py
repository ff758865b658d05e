#!/usr/bin/env python3
"""Whole-process figures of quorvant-cli, as ratios against anchors measured in the same run.

Runs each command several times with the program folder copied to tmpfs (/dev/shm), and
prints per command the median wall and CPU time (user + system), the peak resident memory,
and the ratio of its CPU time to two anchors:
  - `quorvant-cli --help` (starting the process and nothing else);
  - for `gerar`, the same years generated in-process on tmpfs (BM_GeracaoTmpfs of
    bench_generation), when --bench is given.
A ratio moves less than a time when other work shares the machine.

    bench/comandos.py --cli build/bin/quorvant-cli --bench build/bench/bench_generation
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def mede(cmd, repeticoes):
    paredes, cpus, rss = [], [], 0
    for _ in range(repeticoes):
        inicio = time.perf_counter()
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, estado, uso = os.wait4(p.pid, 0)
        paredes.append((time.perf_counter() - inicio) * 1000)
        cpus.append((uso.ru_utime + uso.ru_stime) * 1000)
        rss = max(rss, uso.ru_maxrss)
        erro = p.stderr.read()
        p.stderr.close()
        if estado != 0:
            sys.exit(f"{' '.join(cmd)} falhou: {erro.decode(errors='replace')[:300]}")
    return statistics.median(paredes), statistics.median(cpus), rss / 1024


def ancora_em_processo(bench, repeticoes):
    saida = subprocess.run([bench, "--benchmark_filter=BM_GeracaoTmpfs", f"--benchmark_repetitions={repeticoes}",
                            "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                           capture_output=True, text=True, check=True).stdout
    medianas = {}
    for b in json.loads(saida)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            anos = int(b["run_name"].split("/")[1])
            medianas[anos] = (b["real_time"], b["cpu_time"])  # milliseconds
    return medianas


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--cli", required=True)
    a.add_argument("--bench", help="bench_generation, for the in-process anchor")
    a.add_argument("--programa", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programa"))
    a.add_argument("--repeticoes", type=int, default=9)
    args = a.parse_args()

    base = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory(dir=base) as pasta:
        home = os.path.join(pasta, "programa")
        shutil.copytree(args.programa, home)
        cli = os.path.abspath(args.cli)
        gerar = [cli, "gerar", "--home", home, "--estacao", "BOA VISTA", "--semente", "7"]
        casos = [
            ("--help", [cli, "--help"], None),
            ("local (interpolacao)", [cli, "local", "--home", home, "--latitude", "-23.5", "--longitude", "46.6",
                                      "--fonte", "interpolacao"], None),
            ("local (mapas)", [cli, "local", "--home", home, "--latitude", "-23.5", "--longitude", "46.6",
                               "--fonte", "mapas"], None),
            ("estacoes", [cli, "estacoes", "--home", home], None),
            ("gerar, 1 ano", gerar, 1),
            ("gerar --anos 20", gerar + ["--anos", "20"], 20),
        ]
        print(f"carga média no início: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")
        ancora = ancora_em_processo(args.bench, args.repeticoes) if args.bench else {}
        for anos, (parede, cpu) in sorted(ancora.items()):
            print(f"ano(s) em processo em tmpfs, {anos} ano(s): {parede:.1f} ms parede, {cpu:.1f} ms CPU")
        ajuda = None
        print(f"{'comando':24} {'parede ms':>10} {'CPU ms':>8} {'pico MB':>8} {'CPU/--help':>11} {'CPU/em processo':>16}")
        for nome, cmd, anos in casos:
            parede, cpu, rss = mede(cmd, args.repeticoes)
            if ajuda is None:
                ajuda = cpu
            emProcesso = f"{cpu / ancora[anos][1]:.2f}" if anos in ancora else "-"
            print(f"{nome:24} {parede:10.1f} {cpu:8.1f} {rss:8.1f} {cpu / ajuda:11.2f} {emProcesso:>16}")
        print(f"carga média no fim: {' '.join(f'{x:.2f}' for x in os.getloadavg())}")


if __name__ == "__main__":
    main()
