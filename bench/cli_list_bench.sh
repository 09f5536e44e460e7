#!/usr/bin/env bash
# ksiega-cli's lists against the sqlite3 shell reading the same rows, in the same run:
#   company list                 against  sqlite3 -json of the catalogue `ksiegi`   (goal at most 3x)
#   ledger list of 100,000       against  sqlite3 -json of the same entries        (goal at most 2x,
#                                                                                   under 100 MB peak)
#   print ledger --text          peak memory of December's two-line ledger against that of
#                                company list (the program's own start): the text is written page
#                                by page, so its memory does not grow with the month
# Times come from hyperfine (mean of several runs), peak memory from GNU time. The program folder
# is made by bench/company_folder (ksiega-cli's own set-up, the entries written through the store).
#
# Usage: bench/cli_list_bench.sh [BUILD_DIR]      (BUILD_DIR defaults to build/)
# ENTRIES overrides the number of ledger entries.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli=$build/cli/ksiega-cli
entries=${ENTRIES:-100000}
for tool in hyperfine /usr/bin/time sqlite3 "$cli" "$build/bench/company_folder"; do
    command -v "$tool" >/dev/null || { echo "cli_list_bench: $tool is missing (scripts/install-deps.sh, then build ksiega-cli and company_folder)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program

"$build/bench/company_folder" "$folder" "$entries" 0
company_folder=$(sqlite3 "$folder/ogolne.db" "SELECT Folder FROM ksiegi WHERE Symbol = 'FIRMA'")
db=$folder/$company_folder/dane.db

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
start_kb=$(peak "$cli" --program-folder "$folder" company list)
print_kb=$(peak "$cli" --program-folder "$folder" --company FIRMA print ledger --month 12 --layout dwuwierszowa --text)
pages=$("$cli" --program-folder "$folder" --company FIRMA print ledger --month 12 --layout dwuwierszowa --text | grep -c '^--- page ')

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max; the floor is the first row.
# Beside the wall-clock ratio, the ratio of processor time (user + system), which other work on a
# busy machine does not stretch.
ratio() {
    awk -F, 'NR == 2 { floor = $2; floorCpu = $5 + $6; name = $1 } NR == 3 {
        printf "%s: %.1f ms, floor %s: %.1f ms, ratio %.2f (processor time %.1f / %.1f ms, ratio %.2f)\n",
               $1, $2 * 1000, name, floor * 1000, $2 / floor, ($5 + $6) * 1000, floorCpu * 1000, ($5 + $6) / floorCpu }' "$1"
}
echo
echo "== summary"
ratio "$work/company.csv"
ratio "$work/ledger.csv"
echo "ledger list: $rows entries written; peak memory ksiega-cli $((cli_kb / 1024)) MB, sqlite3 -json $((raw_kb / 1024)) MB"
awk -v p="$print_kb" -v s="$start_kb" -v n="$pages" 'BEGIN {
    printf "print ledger --text, %d pages: peak memory %.1f MB, floor company list %.1f MB, ratio %.2f\n", n, p / 1024, s / 1024, p / s }'
