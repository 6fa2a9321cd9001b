#!/usr/bin/env python3
"""Turns the benchmarks' JSON into one table of medians and ratios, and times start-up.

Usage: tabela_pomiarow.py JSON_DIR BENCH_DIR REPETITIONS
JSON_DIR holds silnik.json, cli.json, okno.json and raport.json as Google Benchmark wrote them
(any may be missing); BENCH_DIR holds the start-up programs, which are run here, alternating with the bare
window so that both see the same machine.
"""
import json, os, statistics, subprocess, sys, time

katalog, bench, reps = sys.argv[1], sys.argv[2], int(sys.argv[3])

def mediany(plik):
    sciezka = os.path.join(katalog, plik)
    if not os.path.exists(sciezka):
        return {}
    dane = json.load(open(sciezka))
    wynik = {}
    for b in dane["benchmarks"]:
        if b.get("aggregate_name") == "median":
            wynik[b["run_name"]] = b
    return wynik

def czas_ns(b):
    skala = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["cpu_time"] * skala

wiersze = []
s = mediany("silnik.json")
if s:
    silnik = czas_ns(s["silnik/pelne_wyniki"])
    podloga = czas_ns(s["podloga"])
    wiersze += [
        ("1. engine, full results", f"{silnik/1000:.2f} µs", ""),
        ("1. engine, projections only", f"{czas_ns(s['silnik/tylko_prognozy'])/1000:.2f} µs", ""),
        ("1. engine, failed check", f"{czas_ns(s['silnik/nieudana_kontrola'])/1000:.2f} µs", ""),
        ("2. floor: 16 readings + 47 writings", f"{podloga/1000:.2f} µs",
         f"engine / floor = {silnik/podloga:.2f} (target ≤ 1.5)"),
        ("3. StrToFloat per call", f"{czas_ns(s['str_to_float']):.1f} ns", ""),
        ("3. FloatToStrF per call", f"{czas_ns(s['float_to_str_f']):.1f} ns", ""),
    ]
c = mediany("cli.json")
for nazwa, b in c.items():
    if "rows/s" in b:
        wiersze.append((f"4. zorvan-calc, {nazwa}", f"{b['rows/s']:,.0f} rows/s",
                        "target ≥ 200 000 rows/s"))
o = mediany("okno.json")
if o:
    zmiana = czas_ns(o["start_zmienione_dane/bez_czytnika"])
    bez = czas_ns(o["start_te_same_dane/bez_czytnika"])
    czytnik = czas_ns(o["start_zmienione_dane/z_czytnikiem"])
    pod = czas_ns(o["podloga_47_tekstow"])
    wiersze += [
        ("5. START, all 47 boxes change", f"{zmiana/1e6:.3f} ms",
         f"/ floor = {zmiana/pod:.2f} (target ≤ 1.2)"),
        ("5. START, unchanged inputs", f"{bez/1e6:.3f} ms", "target < 1 ms"),
        ("5. START, boxes change, screen reader", f"{czytnik/1e6:.3f} ms",
         f"/ without = {czytnik/zmiana:.2f}"),
        ("5. floor: 47 setPlainText", f"{pod/1e6:.3f} ms", ""),
    ]

r = mediany("raport.json")
if r:
    wiersze.append(("7. report written as a PDF, the longest kind",
                    f"{czas_ns(r['zapis_pdf'])/1e6:.1f} ms", "target ≤ 150 ms"))

def start(program, *argumenty):
    pomiary = []
    for _ in range(max(reps, 5)):
        t0 = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        wyjscie = subprocess.run([program, *argumenty], capture_output=True, text=True,
                                 timeout=60).stdout
        pola = dict(p.split("=") for p in wyjscie.split())
        pomiary.append(((int(pola["pokazane_ns"]) - t0) / 1e6, int(pola["rss_kb"])))
    return statistics.median(p[0] for p in pomiary), statistics.median(p[1] for p in pomiary)

prog = os.path.join(bench, "zorvan_bench_start")
goly = os.path.join(bench, "zorvan_bench_goly_start")
if os.path.exists(prog) and os.path.exists(goly):
    # Alternate the two so both see the same machine.
    start(goly)
    t_z, m_z = start(prog)
    t_g, m_g = start(goly)
    t_c, m_c = start(goly, "--czcionki")
    wiersze += [
        ("6. start-up to first paint", f"{t_z:.1f} ms, {m_z/1024:.1f} MiB peak RSS",
         f"/ bare = {t_z/t_g:.2f} time (≤ 1.2), {m_z/m_g:.2f} memory (≤ 1.15)"),
        ("6. bare window, same widgets", f"{t_g:.1f} ms, {m_g/1024:.1f} MiB peak RSS", ""),
        ("6. bare window, same widgets and fonts", f"{t_c:.1f} ms, {m_c/1024:.1f} MiB peak RSS",
         f"program / this = {t_z/t_c:.2f} time, {m_z/m_c:.2f} memory"),
    ]

print("| measurement | median | ratio / target |")
print("|---|---|---|")
for w in wiersze:
    print(f"| {w[0]} | {w[1]} | {w[2]} |")
