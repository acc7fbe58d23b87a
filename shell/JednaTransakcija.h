#pragma once
// One operation, one transaction: what an operation of several statements writes through a
// transaction manager commits together when it calls Potvrdi, and is rolled back when it fails
// before that (the guard leaves its scope unconfirmed). Whatever the manager held from before is
// committed first, as the automatic commit of the operation's first statement would have done,
// so that a failure rolls back exactly the operation.
//
//     TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
//     ... the statements ...
//     transakcija.Potvrdi();

class TOCITransactionManager;

class TJednaTransakcija {
public:
    explicit TJednaTransakcija(TOCITransactionManager *tm);
    ~TJednaTransakcija();
    TJednaTransakcija(const TJednaTransakcija &) = delete;
    TJednaTransakcija &operator=(const TJednaTransakcija &) = delete;

    void Potvrdi();

private:
    TOCITransactionManager *tm_;
    bool potvrdjena_ = false;
};
