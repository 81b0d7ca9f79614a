#include "core/results/train_category.h"

namespace kalvinor {

namespace {

char litera(std::string_view nume, std::size_t i) {
    return i < nume.size() ? nume[i] : '\0';
}

} // namespace

CategorieTren categorieTren(std::string_view nume) {
    switch (litera(nume, 0)) {
    case 'A':
        return {u"Accelerat ", kRosu};
    case 'E':
        if (nume.size() == 1 || litera(nume, 1) == 'C') return {u"Euro City ", kVerde};
        return {u"Euro Night ", kVerde};
    case 'I':
        if (nume.size() == 1) return {u"Intercity ", kVerde};
        if (litera(nume, 1) == 'C')
            return litera(nume, 2) == 'N' ? CategorieTren{u"Intercity Night ", kVerde}
                                          : CategorieTren{u"Intercity ", kVerde};
        if (litera(nume, 1) == 'R')
            return litera(nume, 2) == 'N' ? CategorieTren{u"Interregio Night ", kRosu}
                                          : CategorieTren{u"Interregio ", kRosu};
        return {u"Intercity ", kVerde};
    case 'P':
        return {u"Personal ", kAlbastru};
    case 'R':
        return {u"Regio ", kAlbastru};
    case 'T':
        return {u"Transbordare ", kNegru};
    default:
        return {u"", kNegru};
    }
}

std::optional<int> culoareTrenPagina(std::string_view nume) {
    switch (litera(nume, 0)) {
    case 'A':
        return kRosu;
    case 'E':
        return kVerde;
    case 'I':
        return (nume.size() < 2 || litera(nume, 1) == 'C') ? kVerde : kRosu;
    case 'P':
    case 'R':
        return kAlbastru;
    case 'T':
        return kNegru;
    default:
        return std::nullopt;
    }
}

int codCuloareSchita(std::string_view nume) {
    switch (litera(nume, 0)) {
    case 'A':
        return kRosu;
    case 'I':
        return (nume.size() >= 2 && litera(nume, 1) != 'C') ? kRosu : kVerde;
    case 'E':
        return kVerde;
    case 'P':
    case 'R':
        return kAlbastru;
    default:
        return kNegru;
    }
}

} // namespace kalvinor
