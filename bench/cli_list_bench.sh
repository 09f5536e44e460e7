#!/usr/bin/env bash
# ksiega-cli's lists against the sqlite3 shell reading the same rows, in the same run:
#   company list                 against  sqlite3 -json of the catalogue `ksiegi`   (goal at most 3x)
#   ledger list of 100,000       against  sqlite3 -json of the same entries        (goal at most 2x,
#                                                                                   under 100 MB peak)
# Times come from hyperfine (mean of several runs), peak memory from GNU time. The ledger is
# written with the sqlite3 shell into a company that ksiega-cli made, so the set-up takes seconds.
#
# Usage: bench/cli_list_bench.sh [BUILD_DIR]      (BUILD_DIR defaults to build/)
# ENTRIES overrides the number of ledger entries.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cli=$build/cli/ksiega-cli
entries=${ENTRIES:-100000}
for tool in hyperfine /usr/bin/time sqlite3 "$cli"; do
    command -v "$tool" >/dev/null || { echo "cli_list_bench: $tool is missing (scripts/install-deps.sh, then build ksiega-cli)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program

mkdir -p "$folder"
"$cli" --program-folder "$folder" init
"$cli" --program-folder "$folder" params set ParamRok 2026
"$cli" --program-folder "$folder" company add FIRMA "Firma testowa" >/dev/null
company_folder=$(sqlite3 "$folder/ogolne.db" "SELECT Folder FROM ksiegi WHERE Symbol = 'FIRMA'")
db=$folder/$company_folder/dane.db

# Entries spread evenly over 2026, amounts in ten-thousandths of a złoty as the store keeps them.
sqlite3 "$db" <<SQL
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $entries - 1)
INSERT INTO oper (DataKsieg, LP, Zrodlo, ZrodloLP, DataDok, NUMER_DOK, RODB, SODB, NAZWA, ADRES, KONTO, TRESC,
                  SPRZED_WYR, SPRZED_TOW, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY, PUSTA,
                  UWAGI, ZAPLAT_SPO, ZAPLAT_WAR, ZAPLAT_TER, ZAPIS, DoKol)
SELECT date('2026-01-01', '+' || (i * 365 / $entries) || ' days'), i + 1, '', 0,
       date('2026-01-01', '+' || (i * 365 / $entries) || ' days'), 'FV/' || i || '/2026',
       '123-456-78-' || printf('%02d', i % 100), 'K' || (i % 300), 'Przedsiębiorstwo Handlowe Nr ' || (i % 977),
       '00-950 Łódź, Długa ' || (i % 113), 'SPR', 'Sprzedaż towarów',
       (10000 + i % 5000) * 100, 0, 0, 0, 0, 0, 0, 0, 0,
       '', 'przelew', (10000 + i % 5000) * 100, date('2026-01-01', '+' || (i * 365 / $entries) || ' days'), 0, 7
FROM n;
UPDATE _autoinc SET last = $entries WHERE tbl = 'oper';
COMMIT;
SQL

cd "$work"
ledger_query="SELECT rowid, * FROM oper ORDER BY DataKsieg, LP"
echo "== company list against sqlite3 -json (goal at most 3x)"
hyperfine -N --warmup 3 --runs 30 --export-csv "$work/company.csv" \
    -n "sqlite3 -json ksiegi" "sqlite3 -json $folder/ogolne.db 'SELECT * FROM ksiegi ORDER BY Symbol'" \
    -n "ksiega-cli company list" "$cli --program-folder $folder company list"
echo
echo "== ledger list of $entries entries against sqlite3 -json (goal at most 2x, under 100 MB)"
hyperfine -N --warmup 1 --runs 5 --export-csv "$work/ledger.csv" \
    -n "sqlite3 -json oper" "sqlite3 -json $db '$ledger_query'" \
    -n "ksiega-cli ledger list" "$cli --program-folder $folder --company FIRMA ledger list"

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
raw_kb=$(peak sqlite3 -json "$db" "$ledger_query")
cli_kb=$(peak "$cli" --program-folder "$folder" --company FIRMA ledger list)
rows=$("$cli" --program-folder "$folder" --company FIRMA ledger list | grep -c '"LP":')

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max; the floor is the first row.
ratio() {
    awk -F, 'NR == 2 { floor = $2; name = $1 } NR == 3 {
        printf "%s: %.1f ms, floor %s: %.1f ms, ratio %.2f\n", $1, $2 * 1000, name, floor * 1000, $2 / floor }' "$1"
}
echo
echo "== summary"
ratio "$work/company.csv"
ratio "$work/ledger.csv"
echo "ledger list: $rows entries written; peak memory ksiega-cli $((cli_kb / 1024)) MB, sqlite3 -json $((raw_kb / 1024)) MB"
