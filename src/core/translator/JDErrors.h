#pragma once

#include <QStringView>

/// A named failure of the server link.
struct ErrorBox {
    int code;
    QStringView text;
};

/// The failures of the server link. Their names are the same in every edition.
struct JDErrors {
    static constexpr ErrorBox ioError{1, u"Ошибка соединения"};
    static constexpr ErrorBox securityError{2, u"Ошибка безопасности"};
    static constexpr ErrorBox connectFailed{3, u"Ошибка подключения"};
    static constexpr ErrorBox connectClosed{4, u"Соеденение закрыто"};
    static constexpr ErrorBox connectRejected{5, u"Нет прав на соеденение"};
    static constexpr ErrorBox networkError{6, u"Нет сети"};
};
