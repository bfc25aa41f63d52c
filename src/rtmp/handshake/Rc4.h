#pragma once

#include <QByteArray>

#include <memory>

struct rc4_key_st;

namespace rtmp {

/// The key stream of one direction of an encrypted link.
class Rc4
{
public:
    explicit Rc4(QByteArrayView key);
    ~Rc4();

    /// Encrypts and decrypts alike.
    QByteArray apply(QByteArrayView bytes);

private:
    std::unique_ptr<rc4_key_st> m_state;
};

} // namespace rtmp
