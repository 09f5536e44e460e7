// Makes a program folder with a busy company for the command-line benchmarks:
//   company_folder FOLDER ENTRIES DOCUMENTS
// (ledger entries, and documents in each VAT register, spread over 2026; company "FIRMA").

#include "bench_company.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: company_folder FOLDER ENTRIES DOCUMENTS\n");
        return 2;
    }
    try {
        bench::BenchCompany company(std::atoi(argv[2]), std::atoi(argv[3]), QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "company_folder: %s\n", e.what());
        return 1;
    }
    return 0;
}
