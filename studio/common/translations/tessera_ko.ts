<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>데이터 분석 오류</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>파일 작업 오류</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>펌웨어 업데이트 중에는 앱과 컨트롤러를 끄지 마세요</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>블루투스로 로봇을 연결하세요</translation>
    </message>
    <message>
        <source>未读出固件类型,请使用蓝牙连接机器人</source>
        <translation>펌웨어 유형을 읽지 못했습니다. 블루투스로 로봇을 연결하세요</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>펌웨어 버전 확인 실패, 네트워크 오류</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>펌웨어 확인 완료,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>현재 최신 버전입니다</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>펌웨어 오류</translation>
    </message>
    <message>
        <source>正在升级固件</source>
        <translation>펌웨어 업그레이드 중</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>장치 정보를 읽지 못했습니다. 로봇을 다시 연결하세요</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>펌웨어 없음</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>펌웨어 업그레이드 실패</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>펌웨어 업그레이드 완료, 블루투스를 수동으로 다시 연결하세요</translation>
    </message>
    <message>
        <source>正在升级固件,不能退出</source>
        <translation>펌웨어 업그레이드 중에는 종료할 수 없습니다</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>이 기능은 아직 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>배터리 설정</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>리튬 배터리 사용</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>건전지 사용</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>디버그 모드 설정</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>컨트롤러 언어 설정</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>컨트롤러 연결 실패, 다시 연결하세요</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>배터리 유형을 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>설정 성공</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>安装包不是通过安全连接下载的,未运行</source>
        <translation>설치 파일이 보안 연결로 다운로드되지 않아 실행하지 않았습니다</translation>
    </message>
    <message>
        <source>安装包无法启动</source>
        <translation>설치 파일을 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>AI视觉模组</source>
        <translation>AI 비전 모듈</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> 업그레이드</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>얼굴 인식</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>학습 인식</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>카드 인식</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>도로 및 라인 추적</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation> 새 버전</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>직렬 포트를 선택하세요</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>데이터</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>选择语言</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>언어를 바꾸려면 소프트웨어를 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>다른 속성을 보려면 클릭하세요</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>센서 선택</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>디버거</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>모두 정지</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>컨트롤러가 연결되지 않음</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>컨트롤러 연결 실패</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>컨트롤러 유형을 감지할 수 없습니다!</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>컨트롤러 유형이 일치하지 않습니다. 컨트롤러를 바꾸세요!</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>T</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <source>采集手势</source>
        <translation>제스처 수집</translation>
    </message>
    <message>
        <source>训练</source>
        <translation>학습</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>数字识别验证</source>
        <translation>숫자 인식 검증</translation>
    </message>
    <message>
        <source>汽车识别验证</source>
        <translation>자동차 인식 검증</translation>
    </message>
    <message>
        <source>设置相机IP</source>
        <translation>카메라 IP 설정</translation>
    </message>
    <message>
        <source>设置摄像头类型</source>
        <translation>카메라 종류 설정</translation>
    </message>
    <message>
        <source>初始化背景</source>
        <translation>배경 초기화</translation>
    </message>
    <message>
        <source>设置颜色</source>
        <translation>색 설정</translation>
    </message>
    <message>
        <source>设置线宽</source>
        <translation>선 굵기 설정</translation>
    </message>
    <message>
        <source>显示图像</source>
        <translation>이미지 표시</translation>
    </message>
    <message>
        <source>绘制圆</source>
        <translation>원 그리기</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>중심 X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>중심 Y</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>分割矩形</source>
        <translation>사각형 분할</translation>
    </message>
    <message>
        <source>左上X</source>
        <translation>왼쪽 위 X</translation>
    </message>
    <message>
        <source>左上Y</source>
        <translation>왼쪽 위 Y</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>点1X</source>
        <translation>점1 X</translation>
    </message>
    <message>
        <source>点1Y</source>
        <translation>점1 Y</translation>
    </message>
    <message>
        <source>点2X</source>
        <translation>점2 X</translation>
    </message>
    <message>
        <source>点2Y</source>
        <translation>점2 Y</translation>
    </message>
    <message>
        <source>点3X</source>
        <translation>점3 X</translation>
    </message>
    <message>
        <source>点3Y</source>
        <translation>점3 Y</translation>
    </message>
    <message>
        <source>绘制轮廓</source>
        <translation>윤곽 그리기</translation>
    </message>
    <message>
        <source>阈值X</source>
        <translation>임계값 X</translation>
    </message>
    <message>
        <source>阈值Y</source>
        <translation>임계값 Y</translation>
    </message>
    <message>
        <source>精度</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>绘制椭圆</source>
        <translation>타원 그리기</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>椭圆旋转角度</source>
        <translation>회전 각도</translation>
    </message>
    <message>
        <source>椭圆起始角度</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>终止角度</source>
        <translation>끝 각도</translation>
    </message>
    <message>
        <source>填充多边形</source>
        <translation>다각형 채우기</translation>
    </message>
    <message>
        <source>绘制直线</source>
        <translation>직선 그리기</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>시작점 X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>시작점 Y</translation>
    </message>
    <message>
        <source>终点X</source>
        <translation>끝점 X</translation>
    </message>
    <message>
        <source>终点Y</source>
        <translation>끝점 Y</translation>
    </message>
    <message>
        <source>绘制折线</source>
        <translation>꺾은선 그리기</translation>
    </message>
    <message>
        <source>绘制文字</source>
        <translation>글자 그리기</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>글자</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>绘制矩形</source>
        <translation>사각형 그리기</translation>
    </message>
    <message>
        <source>左上点X</source>
        <translation>왼쪽 위 X</translation>
    </message>
    <message>
        <source>左上点Y</source>
        <translation>왼쪽 위 Y</translation>
    </message>
    <message>
        <source>右下点X</source>
        <translation>오른쪽 아래 X</translation>
    </message>
    <message>
        <source>右下点Y</source>
        <translation>오른쪽 아래 Y</translation>
    </message>
    <message>
        <source>加载图片</source>
        <translation>그림 불러오기</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>从视频文件读取图像</source>
        <translation>동영상 파일에서 이미지 읽기</translation>
    </message>
    <message>
        <source>秒数</source>
        <translation>초</translation>
    </message>
    <message>
        <source>创建窗口</source>
        <translation>창 만들기</translation>
    </message>
    <message>
        <source>刷新窗口</source>
        <translation>창 새로 고침</translation>
    </message>
    <message>
        <source>皮肤检测</source>
        <translation>피부 감지</translation>
    </message>
    <message>
        <source>识别二维码</source>
        <translation>QR 코드 인식</translation>
    </message>
    <message>
        <source>颜色过滤</source>
        <translation>색 필터</translation>
    </message>
    <message>
        <source>获取宽度</source>
        <translation>너비 가져오기</translation>
    </message>
    <message>
        <source>获取高度</source>
        <translation>높이 가져오기</translation>
    </message>
    <message>
        <source>设置图像尺寸</source>
        <translation>이미지 크기 설정</translation>
    </message>
    <message>
        <source>拆分通道</source>
        <translation>채널 분리</translation>
    </message>
    <message>
        <source>合并通道</source>
        <translation>채널 병합</translation>
    </message>
    <message>
        <source>图像扩边</source>
        <translation>이미지 테두리 추가</translation>
    </message>
    <message>
        <source>边框色</source>
        <translation>테두리 색</translation>
    </message>
    <message>
        <source>图像加法</source>
        <translation>이미지 더하기</translation>
    </message>
    <message>
        <source>图像减法</source>
        <translation>이미지 빼기</translation>
    </message>
    <message>
        <source>图像混合</source>
        <translation>이미지 혼합</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>가중치</translation>
    </message>
    <message>
        <source>图像位与</source>
        <translation>비트 AND</translation>
    </message>
    <message>
        <source>图像位或</source>
        <translation>비트 OR</translation>
    </message>
    <message>
        <source>图像位非</source>
        <translation>비트 NOT</translation>
    </message>
    <message>
        <source>图像位异或</source>
        <translation>비트 XOR</translation>
    </message>
    <message>
        <source>颜色空间转换</source>
        <translation>색 공간 변환</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>변환 방식</translation>
    </message>
    <message>
        <source>图像颜色过滤</source>
        <translation>이미지 색 필터</translation>
    </message>
    <message>
        <source>创建矩阵</source>
        <translation>행렬 만들기</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>随机数数量</source>
        <translation>난수 개수</translation>
    </message>
    <message>
        <source>创建算法</source>
        <translation>알고리즘 만들기</translation>
    </message>
    <message>
        <source>使用散布式矩阵</source>
        <translation>산포 행렬 사용</translation>
    </message>
    <message>
        <source>显示矩阵</source>
        <translation>행렬 표시</translation>
    </message>
    <message>
        <source>显示训练过程</source>
        <translation>학습 과정 표시</translation>
    </message>
    <message>
        <source>训练数量</source>
        <translation>학습 횟수</translation>
    </message>
    <message>
        <source>显示步长</source>
        <translation>표시 간격</translation>
    </message>
    <message>
        <source>动态显示</source>
        <translation>동적 표시</translation>
    </message>
    <message>
        <source>线宽</source>
        <translation>선 굵기</translation>
    </message>
    <message>
        <source>人脸注册</source>
        <translation>얼굴 등록</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>얼굴 인식 시작</translation>
    </message>
    <message>
        <source>人脸识别结果</source>
        <translation>얼굴 인식 결과</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>제스처 인식 시작</translation>
    </message>
    <message>
        <source>手势识别结果</source>
        <translation>제스처 인식 결과</translation>
    </message>
    <message>
        <source>为手势</source>
        <translation>제스처</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>표정 인식 시작</translation>
    </message>
    <message>
        <source>表情识别结果</source>
        <translation>표정 인식 결과</translation>
    </message>
    <message>
        <source>为表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>资源错误</source>
        <translation>리소스 오류</translation>
    </message>
    <message>
        <source>Artisan</source>
        <translation>Artisan</translation>
    </message>
    <message>
        <source>泽沃积木编程</source>
        <translation>Zelvorine tessera</translation>
    </message>
    <message>
        <source>ZelvoRine Pavik</source>
        <translation>ZelvoRine Pavik</translation>
    </message>
    <message>
        <source>k_trans_version</source>
        <translation>ko_v0.0.1</translation>
    </message>
    <message>
        <source>ZelvoRine_Tessera</source>
        <translation>ZelvoRine_Tessera</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>소리와 빛</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation>논리</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>自制积木</source>
        <translation>나만의 블록</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>연산</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>수학</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>변수</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>라인 트레이싱</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>串行</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>C代码</source>
        <translation>C 코드</translation>
    </message>
    <message>
        <source>定义</source>
        <translation>정의</translation>
    </message>
    <message>
        <source>否则</source>
        <translation>아니면</translation>
    </message>
    <message>
        <source>设置电机</source>
        <translation>모터 설정</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>모터</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>反转电机</source>
        <translation>모터 역회전</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>转动</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>度</source>
        <translation>도</translation>
    </message>
    <message>
        <source>圈</source>
        <translation>바퀴</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>엔코더</translation>
    </message>
    <message>
        <source>停止电机</source>
        <translation>모터 정지</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>停止移动</source>
        <translation>이동 정지</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>전진</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>후진</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>좌회전</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>우회전</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>동작 재생</translation>
    </message>
    <message>
        <source>退出动作页</source>
        <translation>동작 페이지 종료</translation>
    </message>
    <message>
        <source>停止动作页</source>
        <translation>동작 페이지 정지</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>指示灯端口</source>
        <translation>표시등 포트</translation>
    </message>
    <message>
        <source>电磁铁端口</source>
        <translation>전자석 포트</translation>
    </message>
    <message>
        <source>情感屏 表情</source>
        <translation>감정 화면 표정</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>왼쪽 눈 포트</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>오른쪽 눈 포트</translation>
    </message>
    <message>
        <source>关闭情感屏 表情</source>
        <translation>감정 화면 표정 끄기</translation>
    </message>
    <message>
        <source>情感屏 符号</source>
        <translation>감정 화면 기호</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>情感屏 自定义</source>
        <translation>감정 화면 사용자 정의</translation>
    </message>
    <message>
        <source>关闭情感屏</source>
        <translation>감정 화면 끄기</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>숫자 읽기</translation>
    </message>
    <message>
        <source>录音机</source>
        <translation>녹음기</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>녹음 재생</translation>
    </message>
    <message>
        <source>设置舵机角度模式 ID</source>
        <translation>서보 각도 모드 설정 ID</translation>
    </message>
    <message>
        <source>设置舵机旋转模式 ID</source>
        <translation>서보 회전 모드 설정 ID</translation>
    </message>
    <message>
        <source>速度值</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>角度值</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>恢复舵机力矩</source>
        <translation>서보 토크 복원</translation>
    </message>
    <message>
        <source>读取舵机ID</source>
        <translation>서보 ID 읽기</translation>
    </message>
    <message>
        <source>修改舵机ID</source>
        <translation>서보 ID 변경</translation>
    </message>
    <message>
        <source>播放声音</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>数码管</source>
        <translation>세그먼트 표시기</translation>
    </message>
    <message>
        <source>数码管比分显示</source>
        <translation>세그먼트 표시기 점수 표시</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>세그먼트 표시기 지우기</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>화면 표시</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>화면 지우기</translation>
    </message>
    <message>
        <source>彩色LED</source>
        <translation>컬러 LED</translation>
    </message>
    <message>
        <source>环境光端口</source>
        <translation>조도 센서 포트</translation>
    </message>
    <message>
        <source>的值</source>
        <translation>의 값</translation>
    </message>
    <message>
        <source>单灰度</source>
        <translation>단일 그레이스케일</translation>
    </message>
    <message>
        <source>探测值</source>
        <translation>감지 값</translation>
    </message>
    <message>
        <source>温度传感器端口</source>
        <translation>온도 센서 포트</translation>
    </message>
    <message>
        <source>的温度</source>
        <translation>의 온도</translation>
    </message>
    <message>
        <source>火焰传感器端口</source>
        <translation>불꽃 센서 포트</translation>
    </message>
    <message>
        <source>麦克风端口</source>
        <translation>마이크 포트</translation>
    </message>
    <message>
        <source>红外测距传感器端口</source>
        <translation>적외선 거리 센서 포트</translation>
    </message>
    <message>
        <source>红外测距传感器</source>
        <translation>적외선 거리 센서</translation>
    </message>
    <message>
        <source>探测距离</source>
        <translation>감지 거리</translation>
    </message>
    <message>
        <source>触碰开关</source>
        <translation>터치 스위치</translation>
    </message>
    <message>
        <source>被按下</source>
        <translation>눌림</translation>
    </message>
    <message>
        <source>磁敏传感器端口</source>
        <translation>자기 센서 포트</translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation>자기</translation>
    </message>
    <message>
        <source>检测到磁场</source>
        <translation>자기장 감지됨</translation>
    </message>
    <message>
        <source>控制器按键</source>
        <translation>컨트롤러 버튼</translation>
    </message>
    <message>
        <source>定时器当前值</source>
        <translation>타이머 현재 값</translation>
    </message>
    <message>
        <source>时间复位</source>
        <translation>타이머 초기화</translation>
    </message>
    <message>
        <source>音量检测 端口</source>
        <translation>음량 감지 포트</translation>
    </message>
    <message>
        <source>电机编码器 端口</source>
        <translation>모터 엔코더 포트</translation>
    </message>
    <message>
        <source>重置电机编码器 端口</source>
        <translation>모터 엔코더 초기화 포트</translation>
    </message>
    <message>
        <source>集成灰度 端口 5 </source>
        <translation>통합 그레이스케일 포트 5 </translation>
    </message>
    <message>
        <source>集成灰度 </source>
        <translation>통합 그레이스케일 </translation>
    </message>
    <message>
        <source>通道</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>湿度传感器端口</source>
        <translation>습도 센서 포트</translation>
    </message>
    <message>
        <source>超声传感器端口</source>
        <translation>초음파 센서 포트</translation>
    </message>
    <message>
        <source>重复执行</source>
        <translation>반복 실행</translation>
    </message>
    <message>
        <source>k_repeat_forever</source>
        <translation>무한 반복</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>조건 반복</translation>
    </message>
    <message>
        <source>重复执行直到</source>
        <translation>다음 조건까지 반복</translation>
    </message>
    <message>
        <source>次</source>
        <translation>번</translation>
    </message>
    <message>
        <source>如果</source>
        <translation>만약</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>那么</source>
        <translation>이면</translation>
    </message>
    <message>
        <source>停止重复执行</source>
        <translation>반복 중단</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>等待直到</source>
        <translation>다음 조건까지 대기</translation>
    </message>
    <message>
        <source>如果满足</source>
        <translation>만약 참이면</translation>
    </message>
    <message>
        <source>不等于</source>
        <translation>같지 않음</translation>
    </message>
    <message>
        <source>与</source>
        <translation>그리고</translation>
    </message>
    <message>
        <source>或</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>不成立</source>
        <translation>아님</translation>
    </message>
    <message>
        <source>在</source>
        <translation>난수:</translation>
    </message>
    <message>
        <source>和</source>
        <translation>~</translation>
    </message>
    <message>
        <source>之间取随机数</source>
        <translation> </translation>
    </message>
    <message>
        <source>除以</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>的余数</source>
        <translation>의 나머지</translation>
    </message>
    <message>
        <source>四舍五入</source>
        <translation>반올림</translation>
    </message>
    <message>
        <source>数字输入端口</source>
        <translation>디지털 입력 포트</translation>
    </message>
    <message>
        <source>数字输出端口</source>
        <translation>디지털 출력 포트</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>模拟输入端口</source>
        <translation>아날로그 입력 포트</translation>
    </message>
    <message>
        <source>读取EEPROM数据地址</source>
        <translation>EEPROM 데이터 주소 읽기</translation>
    </message>
    <message>
        <source>写入EEPROM数据地址</source>
        <translation>EEPROM 데이터 주소 쓰기</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>데이터 쓰기</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>图像识别</source>
        <translation>이미지 인식</translation>
    </message>
    <message>
        <source>识别</source>
        <translation>인식</translation>
    </message>
    <message>
        <source>为图像</source>
        <translation>이미지는</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>为语音</source>
        <translation>음성은</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>左电机</source>
        <translation>왼쪽 모터</translation>
    </message>
    <message>
        <source>右电机</source>
        <translation>오른쪽 모터</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>바닥 그레이스케일</translation>
    </message>
    <message>
        <source>单灰度端口</source>
        <translation>단일 그레이스케일 포트</translation>
    </message>
    <message>
        <source>集成灰度端口</source>
        <translation>통합 그레이스케일 포트</translation>
    </message>
    <message>
        <source>黑白检测</source>
        <translation>흑백 감지</translation>
    </message>
    <message>
        <source>巡线 速度</source>
        <translation>라인 트레이싱 속도</translation>
    </message>
    <message>
        <source>巡线路口</source>
        <translation>교차로까지 라인 트레이싱</translation>
    </message>
    <message>
        <source>巡线速度</source>
        <translation>라인 트레이싱 속도</translation>
    </message>
    <message>
        <source>冲过路口时间</source>
        <translation>교차로 통과 시간</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation>T자/십자 교차로</translation>
    </message>
    <message>
        <source>巡线计时</source>
        <translation>라인 트레이싱 시간</translation>
    </message>
    <message>
        <source>按时巡线时间</source>
        <translation>시간 동안 라인 트레이싱</translation>
    </message>
    <message>
        <source>转弯</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>左电机速度</source>
        <translation>왼쪽 모터 속도</translation>
    </message>
    <message>
        <source>右电机速度</source>
        <translation>오른쪽 모터 속도</translation>
    </message>
    <message>
        <source>启动电机</source>
        <translation>모터 시작</translation>
    </message>
    <message>
        <source>启动按钮</source>
        <translation>시작 버튼</translation>
    </message>
    <message>
        <source>灰度类型</source>
        <translation>그레이스케일 유형</translation>
    </message>
    <message>
        <source>全向轮</source>
        <translation>옴니 휠</translation>
    </message>
    <message>
        <source>全向移动</source>
        <translation>옴니 이동</translation>
    </message>
    <message>
        <source>面向</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>角度移动</source>
        <translation>각도 이동</translation>
    </message>
    <message>
        <source>全向转动</source>
        <translation>옴니 회전</translation>
    </message>
    <message>
        <source>停止全向移动</source>
        <translation>옴니 이동 정지</translation>
    </message>
    <message>
        <source>麦轮全向移动</source>
        <translation>메카넘 휠 전방향 이동</translation>
    </message>
    <message>
        <source>麦轮转动</source>
        <translation>메카넘 휠 회전</translation>
    </message>
    <message>
        <source>主程序</source>
        <translation>메인 프로그램</translation>
    </message>
    <message>
        <source>设置变量</source>
        <translation>변수 설정</translation>
    </message>
    <message>
        <source>为</source>
        <translation>값</translation>
    </message>
    <message>
        <source>k_var</source>
        <translation>변수</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>증가</translation>
    </message>
    <message>
        <source>左眼</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <source>右眼</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <source>当程序执行</source>
        <translation>프로그램 실행 시</translation>
    </message>
    <message>
        <source>集成灰度</source>
        <translation>통합 그레이스케일</translation>
    </message>
    <message>
        <source>检测到</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <source>单灰度检测到</source>
        <translation>단일 그레이스케일 감지됨</translation>
    </message>
    <message>
        <source>红外端口</source>
        <translation>적외선 포트</translation>
    </message>
    <message>
        <source>检测到障碍物</source>
        <translation>장애물 감지됨</translation>
    </message>
    <message>
        <source>遥控器按键</source>
        <translation>리모컨 버튼</translation>
    </message>
    <message>
        <source>颜色传感器</source>
        <translation>컬러 센서</translation>
    </message>
    <message>
        <source>设置LED灯</source>
        <translation>LED 설정</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>LED 끄기</translation>
    </message>
    <message>
        <source>当触碰开关被按下 端口</source>
        <translation>터치 스위치가 눌렸을 때 포트</translation>
    </message>
    <message>
        <source>当红外检测到障碍物 端口</source>
        <translation>적외선이 장애물을 감지했을 때 포트</translation>
    </message>
    <message>
        <source>当超声检测到障碍物 端口</source>
        <translation>초음파가 장애물을 감지했을 때 포트</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>부저</translation>
    </message>
    <message>
        <source>音符</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>음높이</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>平板</source>
        <translation>태블릿</translation>
    </message>
    <message>
        <source>当</source>
        <translation>때</translation>
    </message>
    <message>
        <source>被点击</source>
        <translation>클릭됨</translation>
    </message>
    <message>
        <source>当平板</source>
        <translation>태블릿이</translation>
    </message>
    <message>
        <source>当平板摇晃</source>
        <translation>태블릿을 흔들었을 때</translation>
    </message>
    <message>
        <source>当音量</source>
        <translation>음량이</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>设置外接电机</source>
        <translation>외부 모터 설정</translation>
    </message>
    <message>
        <source>关闭外接电机</source>
        <translation>외부 모터 끄기</translation>
    </message>
    <message>
        <source>设置主控灯光</source>
        <translation>컨트롤러 조명 설정</translation>
    </message>
    <message>
        <source>设置超声传感器灯光</source>
        <translation>초음파 센서 조명 설정</translation>
    </message>
    <message>
        <source>超声检测距离</source>
        <translation>초음파 감지 거리</translation>
    </message>
    <message>
        <source>超声检测到障碍物</source>
        <translation>초음파 장애물 감지됨</translation>
    </message>
    <message>
        <source>移动时间</source>
        <translation>이동 시간</translation>
    </message>
    <message>
        <source>移动距离</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>设置编码电机</source>
        <translation>엔코더 모터 설정</translation>
    </message>
    <message>
        <source>设置直流电机</source>
        <translation>DC 모터 설정</translation>
    </message>
    <message>
        <source>设置智能舵机</source>
        <translation>스마트 서보 설정</translation>
    </message>
    <message>
        <source>为新ID</source>
        <translation>새 ID로</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>서보 설정</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>서보 빠른 설정</translation>
    </message>
    <message>
        <source>设置步进电机</source>
        <translation>스테핑 모터 설정</translation>
    </message>
    <message>
        <source>步</source>
        <translation>스텝</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>전자석 설정</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>디지털 출력 설정</translation>
    </message>
    <message>
        <source>设置情感屏</source>
        <translation>감정 화면 설정</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>기호</translation>
    </message>
    <message>
        <source>自定义情感屏</source>
        <translation>감정 화면 사용자 정의</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>세그먼트 표시기 설정</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>통합 LED 설정</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>LED 번호</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>LED 스트립 설정</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>부저 설정</translation>
    </message>
    <message>
        <source>气体传感器</source>
        <translation>가스 센서</translation>
    </message>
    <message>
        <source>红外接收器</source>
        <translation>적외선 수신기</translation>
    </message>
    <message>
        <source>人体红外传感器</source>
        <translation>인체 감지 적외선 센서</translation>
    </message>
    <message>
        <source>检测到人</source>
        <translation>사람 감지됨</translation>
    </message>
    <message>
        <source>电位器</source>
        <translation>가변 저항</translation>
    </message>
    <message>
        <source>蓝牙接收器</source>
        <translation>블루투스 수신기</translation>
    </message>
    <message>
        <source>蓝牙手柄</source>
        <translation>블루투스 게임패드</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>遥杆传感器</source>
        <translation>조이스틱 센서</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>축</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X축</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>触摸开关</source>
        <translation>터치 스위치</translation>
    </message>
    <message>
        <source>touch switch</source>
        <translation>터치 스위치</translation>
    </message>
    <message>
        <source>按键开关</source>
        <translation>버튼 스위치</translation>
    </message>
    <message>
        <source>陀螺仪传感器</source>
        <translation>자이로 센서</translation>
    </message>
    <message>
        <source>限位开关</source>
        <translation>리밋 스위치</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>수온 센서</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <source>线路灰度值</source>
        <translation>라인 그레이 값</translation>
    </message>
    <message>
        <source>背景灰度值</source>
        <translation>배경 그레이 값</translation>
    </message>
    <message>
        <source>激光测距</source>
        <translation>레이저 거리 측정</translation>
    </message>
    <message>
        <source>陀螺仪角度</source>
        <translation>자이로 각도</translation>
    </message>
    <message>
        <source>音量检测</source>
        <translation>음량 감지</translation>
    </message>
    <message>
        <source>设置头部电机</source>
        <translation>머리 모터 설정</translation>
    </message>
    <message>
        <source>设置前部灯光</source>
        <translation>앞쪽 조명 설정</translation>
    </message>
    <message>
        <source>获取当前动作页执行状态</source>
        <translation>현재 동작 페이지 실행 상태</translation>
    </message>
    <message>
        <source>控制器按钮已按下</source>
        <translation>컨트롤러 버튼 눌림</translation>
    </message>
    <message>
        <source>AI初始化</source>
        <translation>AI 초기화</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>道路宽度</source>
        <translation>도로 폭</translation>
    </message>
    <message>
        <source>基准线</source>
        <translation>기준선</translation>
    </message>
    <message>
        <source>AI巡路到人行道</source>
        <translation>AI 도로 주행 횡단보도까지</translation>
    </message>
    <message>
        <source>人行道</source>
        <translation>횡단보도</translation>
    </message>
    <message>
        <source>冲过人行道时间</source>
        <translation>횡단보도 통과 시간</translation>
    </message>
    <message>
        <source>AI巡路计时</source>
        <translation>AI 도로 주행 시간</translation>
    </message>
    <message>
        <source>AI巡路转弯</source>
        <translation>AI 도로 주행 회전</translation>
    </message>
    <message>
        <source>偏移值</source>
        <translation>오프셋 값</translation>
    </message>
    <message>
        <source>AI巡路</source>
        <translation>AI 도로 주행</translation>
    </message>
    <message>
        <source>AI巡线到路口</source>
        <translation>AI 라인 트레이싱 교차로까지</translation>
    </message>
    <message>
        <source>AI巡线计时</source>
        <translation>AI 라인 트레이싱 시간</translation>
    </message>
    <message>
        <source>AI巡线转弯</source>
        <translation>AI 라인 트레이싱 회전</translation>
    </message>
    <message>
        <source>AI巡线</source>
        <translation>AI 라인 트레이싱</translation>
    </message>
    <message>
        <source>AI视觉</source>
        <translation>AI 비전</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>얼굴 인식</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>학습 인식</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>카드 인식</translation>
    </message>
    <message>
        <source>灯光</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>正转</source>
        <translation>정회전</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>역회전</translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>第一行</source>
        <translation>첫째 줄</translation>
    </message>
    <message>
        <source>第二行</source>
        <translation>둘째 줄</translation>
    </message>
    <message>
        <source>第三行</source>
        <translation>셋째 줄</translation>
    </message>
    <message>
        <source>第四行</source>
        <translation>넷째 줄</translation>
    </message>
    <message>
        <source>第五行</source>
        <translation>다섯째 줄</translation>
    </message>
    <message>
        <source>第六行</source>
        <translation>여섯째 줄</translation>
    </message>
    <message>
        <source>第七行</source>
        <translation>일곱째 줄</translation>
    </message>
    <message>
        <source>第八行</source>
        <translation>여덟째 줄</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>吸附</source>
        <translation>흡착</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>분리</translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation>Enter 키</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>왼쪽 키</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>오른쪽 키</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>大眼睛</source>
        <translation>큰 눈</translation>
    </message>
    <message>
        <source>微笑</source>
        <translation>미소</translation>
    </message>
    <message>
        <source>悲伤</source>
        <translation>슬픔</translation>
    </message>
    <message>
        <source>调皮</source>
        <translation>장난꾸러기</translation>
    </message>
    <message>
        <source>惊讶</source>
        <translation>놀람</translation>
    </message>
    <message>
        <source>发怒</source>
        <translation>화남</translation>
    </message>
    <message>
        <source>流泪</source>
        <translation>눈물</translation>
    </message>
    <message>
        <source>贪财</source>
        <translation>욕심</translation>
    </message>
    <message>
        <source>心动</source>
        <translation>두근두근</translation>
    </message>
    <message>
        <source>愤怒</source>
        <translation>분노</translation>
    </message>
    <message>
        <source>晕</source>
        <translation>어지러움</translation>
    </message>
    <message>
        <source>冷酷</source>
        <translation>냉정</translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation>인사</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>동물</translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation>피아노</translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation>탈것</translation>
    </message>
    <message>
        <source>情绪</source>
        <translation>감정</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>你好</source>
        <translation>안녕하세요</translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation>감사합니다</translation>
    </message>
    <message>
        <source>请多关照</source>
        <translation>잘 부탁드립니다</translation>
    </message>
    <message>
        <source>再见</source>
        <translation>안녕히 가세요</translation>
    </message>
    <message>
        <source>鸭</source>
        <translation>오리</translation>
    </message>
    <message>
        <source>鸟</source>
        <translation>새</translation>
    </message>
    <message>
        <source>马-奔跑</source>
        <translation>달리는 말</translation>
    </message>
    <message>
        <source>羊咩</source>
        <translation>양</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>고양이</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>개</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>소</translation>
    </message>
    <message>
        <source>恐龙</source>
        <translation>공룡</translation>
    </message>
    <message>
        <source>公鸡</source>
        <translation>수탉</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>비행기</translation>
    </message>
    <message>
        <source>直升机</source>
        <translation>헬리콥터</translation>
    </message>
    <message>
        <source>汽车喇叭</source>
        <translation>자동차 경적</translation>
    </message>
    <message>
        <source>汽车发动</source>
        <translation>자동차 시동</translation>
    </message>
    <message>
        <source>开炮</source>
        <translation>대포</translation>
    </message>
    <message>
        <source>坦克</source>
        <translation>탱크</translation>
    </message>
    <message>
        <source>刹车</source>
        <translation>브레이크</translation>
    </message>
    <message>
        <source>心跳</source>
        <translation>심장 박동</translation>
    </message>
    <message>
        <source>大笑</source>
        <translation>웃음</translation>
    </message>
    <message>
        <source>哇呜</source>
        <translation>와우</translation>
    </message>
    <message>
        <source>口哨</source>
        <translation>휘파람</translation>
    </message>
    <message>
        <source>按键音</source>
        <translation>버튼음</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>절댓값</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>내림</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>올림</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>asin</source>
        <translation>asin</translation>
    </message>
    <message>
        <source>acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <source>atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>e ^</source>
        <translation>e ^</translation>
    </message>
    <message>
        <source>10 ^</source>
        <translation>10 ^</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>水果</source>
        <translation>과일</translation>
    </message>
    <message>
        <source>生肖</source>
        <translation>띠</translation>
    </message>
    <message>
        <source>上</source>
        <translation>위</translation>
    </message>
    <message>
        <source>下</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>토끼</translation>
    </message>
    <message>
        <source>右掉头</source>
        <translation>오른쪽 유턴</translation>
    </message>
    <message>
        <source>山羊</source>
        <translation>염소</translation>
    </message>
    <message>
        <source>左掉头</source>
        <translation>왼쪽 유턴</translation>
    </message>
    <message>
        <source>桃子</source>
        <translation>복숭아</translation>
    </message>
    <message>
        <source>梨</source>
        <translation>배</translation>
    </message>
    <message>
        <source>樱桃</source>
        <translation>체리</translation>
    </message>
    <message>
        <source>猪</source>
        <translation>돼지</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>원숭이</translation>
    </message>
    <message>
        <source>老虎</source>
        <translation>호랑이</translation>
    </message>
    <message>
        <source>老鼠</source>
        <translation>쥐</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>사과</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>뱀</translation>
    </message>
    <message>
        <source>香蕉</source>
        <translation>바나나</translation>
    </message>
    <message>
        <source>马</source>
        <translation>말</translation>
    </message>
    <message>
        <source>鸡</source>
        <translation>닭</translation>
    </message>
    <message>
        <source>龙</source>
        <translation>용</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation>노래 불러</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>시작해</translation>
    </message>
    <message>
        <source>请关灯</source>
        <translation>불 꺼</translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation>불 켜</translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation>춤 춰</translation>
    </message>
    <message>
        <source>转圈</source>
        <translation>한 바퀴 돌아</translation>
    </message>
    <message>
        <source>向左倾斜</source>
        <translation>왼쪽으로 기울기</translation>
    </message>
    <message>
        <source>向右倾斜</source>
        <translation>오른쪽으로 기울기</translation>
    </message>
    <message>
        <source>向上倾斜</source>
        <translation>위로 기울기</translation>
    </message>
    <message>
        <source>向下倾斜</source>
        <translation>아래로 기울기</translation>
    </message>
    <message>
        <source>黑线</source>
        <translation>검은 선</translation>
    </message>
    <message>
        <source>白线</source>
        <translation>흰 선</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>警报声</source>
        <translation>경보음</translation>
    </message>
    <message>
        <source>天空之城</source>
        <translation>천공의 성</translation>
    </message>
    <message>
        <source>土耳其进行曲</source>
        <translation>터키 행진곡</translation>
    </message>
    <message>
        <source>爸爸在哪儿</source>
        <translation>아빠 어디 가</translation>
    </message>
    <message>
        <source>少先队队歌</source>
        <translation>소년선봉대 대가</translation>
    </message>
    <message>
        <source>新年好</source>
        <translation>새해 복 많이 받으세요</translation>
    </message>
    <message>
        <source>生日快乐歌</source>
        <translation>생일 축하 노래</translation>
    </message>
    <message>
        <source>警车</source>
        <translation>경찰차</translation>
    </message>
    <message>
        <source>救护车</source>
        <translation>구급차</translation>
    </message>
    <message>
        <source>消防车</source>
        <translation>소방차</translation>
    </message>
    <message>
        <source>开机音</source>
        <translation>시작음</translation>
    </message>
    <message>
        <source>闹铃</source>
        <translation>알람 시계</translation>
    </message>
    <message>
        <source>长按音</source>
        <translation>길게 누르기 소리</translation>
    </message>
    <message>
        <source>哆啦咪</source>
        <translation>도레미</translation>
    </message>
    <message>
        <source>剪刀</source>
        <translation>가위</translation>
    </message>
    <message>
        <source>石头</source>
        <translation>바위</translation>
    </message>
    <message>
        <source>布</source>
        <translation>보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>大拇指</source>
        <translation>엄지</translation>
    </message>
    <message>
        <source>key 0</source>
        <translation>키 0</translation>
    </message>
    <message>
        <source>key 1</source>
        <translation>키 1</translation>
    </message>
    <message>
        <source>key 2</source>
        <translation>키 2</translation>
    </message>
    <message>
        <source>key 3</source>
        <translation>키 3</translation>
    </message>
    <message>
        <source>key 4</source>
        <translation>키 4</translation>
    </message>
    <message>
        <source>key 5</source>
        <translation>키 5</translation>
    </message>
    <message>
        <source>key 6</source>
        <translation>키 6</translation>
    </message>
    <message>
        <source>key 7</source>
        <translation>키 7</translation>
    </message>
    <message>
        <source>key 8</source>
        <translation>키 8</translation>
    </message>
    <message>
        <source>key 9</source>
        <translation>키 9</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>USB摄像头</source>
        <translation>USB 카메라</translation>
    </message>
    <message>
        <source>海康摄像头</source>
        <translation>Hikvision 카메라</translation>
    </message>
    <message>
        <source>泽沃摄像头</source>
        <translation>ZelvoRine 카메라</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>数字1</source>
        <translation>숫자 1</translation>
    </message>
    <message>
        <source>数字5</source>
        <translation>숫자 5</translation>
    </message>
    <message>
        <source>拳头</source>
        <translation>주먹</translation>
    </message>
    <message>
        <source>祈祷</source>
        <translation>기도</translation>
    </message>
    <message>
        <source>作揖</source>
        <translation>공수 인사</translation>
    </message>
    <message>
        <source>作别</source>
        <translation>작별 인사</translation>
    </message>
    <message>
        <source>单手比心</source>
        <translation>손가락 하트</translation>
    </message>
    <message>
        <source>点赞</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Diss</source>
        <translation>싫어요</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>록</translation>
    </message>
    <message>
        <source>掌心向上</source>
        <translation>손바닥 위로</translation>
    </message>
    <message>
        <source>双手比心1</source>
        <translation>두 손 하트 1</translation>
    </message>
    <message>
        <source>双手比心2</source>
        <translation>두 손 하트 2</translation>
    </message>
    <message>
        <source>双手比心3</source>
        <translation>두 손 하트 3</translation>
    </message>
    <message>
        <source>数字2</source>
        <translation>숫자 2</translation>
    </message>
    <message>
        <source>数字3</source>
        <translation>숫자 3</translation>
    </message>
    <message>
        <source>数字4</source>
        <translation>숫자 4</translation>
    </message>
    <message>
        <source>数字6</source>
        <translation>숫자 6</translation>
    </message>
    <message>
        <source>数字7</source>
        <translation>숫자 7</translation>
    </message>
    <message>
        <source>数字8</source>
        <translation>숫자 8</translation>
    </message>
    <message>
        <source>数字9</source>
        <translation>숫자 9</translation>
    </message>
    <message>
        <source>竖中指</source>
        <translation>가운뎃손가락</translation>
    </message>
    <message>
        <source>厌恶</source>
        <translation>혐오</translation>
    </message>
    <message>
        <source>恐惧</source>
        <translation>공포</translation>
    </message>
    <message>
        <source>高兴</source>
        <translation>기쁨</translation>
    </message>
    <message>
        <source>伤心</source>
        <translation>슬픔</translation>
    </message>
    <message>
        <source>无表情</source>
        <translation>무표정</translation>
    </message>
    <message>
        <source>撅嘴</source>
        <translation>뾰로통</translation>
    </message>
    <message>
        <source>鬼脸</source>
        <translation>찡그림</translation>
    </message>
    <message>
        <source>第一人行道</source>
        <translation>첫 번째 횡단보도</translation>
    </message>
    <message>
        <source>第二人行道</source>
        <translation>두 번째 횡단보도</translation>
    </message>
    <message>
        <source>巡路</source>
        <translation>도로 주행</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>置信度</source>
        <translation>신뢰도</translation>
    </message>
    <message>
        <source>字符串长度不能大于</source>
        <translation>문자열 길이는 다음보다 길 수 없습니다</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>编码器值864为一圈</source>
        <translation>엔코더 값 864가 한 바퀴입니다</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation>파일이 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation>최근 문서</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>例程</source>
        <translation>예제</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>锂电池</source>
        <translation>리튬 배터리</translation>
    </message>
    <message>
        <source>干电池</source>
        <translation>건전지</translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation>프로그래밍 창</translation>
    </message>
    <message>
        <source>切换到tessera</source>
        <translation>tessera로 전환</translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation>프로그램 이름:</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>全局变量</source>
        <translation>전역 변수</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>응용</translation>
    </message>
    <message>
        <source>读取文件失败 %1:
%2.</source>
        <translation>파일 읽기 실패 %1:
%2.</translation>
    </message>
    <message>
        <source>文件保存失败 %1:
%2.</source>
        <translation>파일 저장 실패 %1:
%2.</translation>
    </message>
    <message>
        <source>C代码对照</source>
        <translation>C 코드</translation>
    </message>
    <message>
        <source>切换到C代码编辑</source>
        <translation>C 코드 편집으로 전환</translation>
    </message>
    <message>
        <source>Python代码对照</source>
        <translation>Python 코드</translation>
    </message>
    <message>
        <source>切换到Python代码编辑</source>
        <translation>Python 코드 편집으로 전환</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation>확대/축소 초기화</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation>메인 프로그램으로 돌아가기</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>新建并行任务</source>
        <translation>새 병렬 작업</translation>
    </message>
    <message>
        <source>删除当前子程序</source>
        <translation>현재 서브프로그램 삭제</translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation>소프트웨어 업데이트 확인</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>숫자 매개변수 추가</translation>
    </message>
    <message>
        <source>添加一个字符串参数</source>
        <translation>문자열 매개변수 추가</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>불리언 매개변수 추가</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>텍스트 라벨 추가</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>매개변수 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>공백 문자를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>매개변수 이름에는 문자, 숫자, 밑줄만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>함수 이름에는 문자, 숫자, 밑줄만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>매개변수 이름은 숫자로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>함수 이름은 숫자로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>함수 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>텍스트는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>复制粘贴</source>
        <translation>복사 및 붙여넣기</translation>
    </message>
    <message>
        <source>添加注释</source>
        <translation>주석 추가</translation>
    </message>
    <message>
        <source>连接控制器....</source>
        <translation>컨트롤러 연결 중...</translation>
    </message>
    <message>
        <source>控制器连接失败！</source>
        <translation>컨트롤러 연결 실패!</translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation>컴파일 중...</translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation>컴파일 성공!</translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation>컴파일 실패!</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>다운로드 성공!</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>컨트롤러 버튼을 눌러 프로그램을 실행하세요</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>다운로드 실패!</translation>
    </message>
    <message>
        <source>请检查设备！</source>
        <translation>장치를 확인하세요!</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>(标准版)</source>
        <translation>(표준판)</translation>
    </message>
    <message>
        <source>(专业版)</source>
        <translation>(전문가판)</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>줄 번호:</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>찾을 내용:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>字母/数字/英文符号</source>
        <translation>문자/숫자/영문 기호</translation>
    </message>
    <message>
        <source>小于6位的正整数</source>
        <translation>6자리 미만의 양의 정수.</translation>
    </message>
    <message>
        <source>无效数据</source>
        <translation>잘못된 데이터</translation>
    </message>
    <message>
        <source>无效数值</source>
        <translation>잘못된 숫자</translation>
    </message>
    <message>
        <source>6位正整数</source>
        <translation>6자리 양의 정수</translation>
    </message>
    <message>
        <source>6位整数</source>
        <translation>6자리 정수</translation>
    </message>
    <message>
        <source>支持两位小数</source>
        <translation>소수점 이하 두 자리까지 지원</translation>
    </message>
    <message>
        <source>ID不能相同</source>
        <translation>ID는 같을 수 없습니다</translation>
    </message>
    <message>
        <source>大心</source>
        <translation>큰 하트</translation>
    </message>
    <message>
        <source>小心</source>
        <translation>작은 하트</translation>
    </message>
    <message>
        <source>红外</source>
        <translation>적외선</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>그레이스케일</translation>
    </message>
    <message>
        <source>触碰</source>
        <translation>터치</translation>
    </message>
    <message>
        <source>环境光</source>
        <translation>조도</translation>
    </message>
    <message>
        <source>环境光2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>声音传感器</source>
        <translation>사운드 </translation>
    </message>
    <message>
        <source>声音传感器2</source>
        <translation>센서 </translation>
    </message>
    <message>
        <source>火焰传感器</source>
        <translation>불꽃</translation>
    </message>
    <message>
        <source>火焰传感器2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>磁敏传感器</source>
        <translation>자기</translation>
    </message>
    <message>
        <source>磁敏传感器2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>温度传感器</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>温度传感器2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>温湿度传感器</source>
        <translation>온습도</translation>
    </message>
    <message>
        <source>温湿度传感器2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>超声传感器</source>
        <translation>초음파</translation>
    </message>
    <message>
        <source>超声传感器2</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전 발견</translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation>이 버전은 다시 알리지 않음</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation>새 버전 확인</translation>
    </message>
    <message>
        <source>正在检测新版本...</source>
        <translation>새 버전 확인 중…</translation>
    </message>
    <message>
        <source>数据格式错误</source>
        <translation>데이터 형식 오류</translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation>버전 번호 확인 오류</translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation>이미 최신 버전입니다. 업데이트가 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation>설치 패키지 다운로드 실패</translation>
    </message>
    <message>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>로봇에 가까이 가면 블루투스가 자동으로 연결됩니다</translation>
    </message>
    <message>
        <source>手动连接</source>
        <translation>수동 연결</translation>
    </message>
    <message>
        <source>连接蓝牙</source>
        <translation>블루투스 연결</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>자동 연결</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>模块正在运行,停止后再编辑</source>
        <translation>블록이 실행 중입니다. 정지한 후 편집하세요</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>내 프로젝트</translation>
    </message>
    <message>
        <source>超出量程</source>
        <translation>측정 범위 초과</translation>
    </message>
    <message>
        <source>新建动作</source>
        <translation>새 동작</translation>
    </message>
    <message>
        <source>动作列表</source>
        <translation>동작 목록</translation>
    </message>
    <message>
        <source>舵机</source>
        <translation>서보</translation>
    </message>
    <message>
        <source>已存在</source>
        <translation>이미 존재합니다</translation>
    </message>
    <message>
        <source>删除舵机</source>
        <translation>서보 삭제</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>该文件为高版本,请升级软件</source>
        <translation>상위 버전의 파일입니다. 소프트웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>动作文件损坏,无法加载</source>
        <translation>동작 파일이 손상되어 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>动作</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>该模块不支持下载模式</source>
        <translation>이 블록은 다운로드 모드를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>舵机使能设置</source>
        <translation>서보 활성화 설정</translation>
    </message>
    <message>
        <source>头部</source>
        <translation>머리</translation>
    </message>
    <message>
        <source>机器人右臂</source>
        <translation>로봇 오른팔</translation>
    </message>
    <message>
        <source>机器人左臂</source>
        <translation>로봇 왼팔</translation>
    </message>
    <message>
        <source>机器人右腿</source>
        <translation>로봇 오른다리</translation>
    </message>
    <message>
        <source>机器人左腿</source>
        <translation>로봇 왼다리</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>동작 페이지 그룹</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>종료 페이지</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>删除-u</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>동작 단계</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>실행 시간</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>대기 시간</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>아래로 이동</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>软件重启失败,请手动启动</source>
        <translation>소프트웨어를 다시 시작하지 못했습니다. 직접 실행해 주세요</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>블록 복사 실패</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>블록 복사 실패: 호환되지 않는 버전</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>블록 복사 실패: 이 컨트롤러에서 지원되지 않음</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>블록 만들기</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>새 변수</translation>
    </message>
    <message>
        <source>新建函数</source>
        <translation>새 함수</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>병렬 작업은 최대 %1개까지 만들 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>컨트롤러 선택</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>컨트롤러를 바꾸면 소프트웨어를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>블루투스를 켜 주세요</translation>
    </message>
    <message>
        <source>已切换到文件的控制器: %1</source>
        <translation>파일의 컨트롤러로 전환했습니다: %1</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>컨트롤러가 사용자 프로그램을 실행 중입니다. 먼저 컨트롤러를 리셋하세요</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation> 또는 전원이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>매개변수가 함수 밖에서 사용되었습니다. 표시된 블록을 수정하거나 삭제하세요</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>반복 중단 블록이 반복문 밖에 있습니다. 표시된 블록을 수정하거나 삭제하세요</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>컨트롤러가 업그레이드 모드입니다. 펌웨어를 업그레이드해야 합니다</translation>
    </message>
    <message>
        <source>TCP连接</source>
        <translation>TCP 연결</translation>
    </message>
    <message>
        <source>控制器IP地址:</source>
        <translation>컨트롤러 IP 주소:</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>변수 이름:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>변수 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>시리얼 포트를 열지 못했습니다</translation>
    </message>
    <message>
        <source>选择串口</source>
        <translation>시리얼 포트 선택</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>장치를 연결해 주세요</translation>
    </message>
</context>
<context>
    <name>ProceducePrimis</name>
    <message>
        <source>过程调用层数过多，脚本已停止</source>
        <translation>함수 호출이 너무 깊게 중첩되어 스크립트가 멈췄습니다</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>编辑函数</source>
        <translation>함수 편집</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>숫자 매개변수 추가</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>불리언 매개변수 추가</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>텍스트 레이블 추가</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>函数名不能为空</source>
        <translation>함수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>文本不能为空</source>
        <translation>텍스트는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>공백 문자를 포함할 수 없습니다</translation>
    </message>
    <message>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>함수 이름에는 문자, 숫자, 밑줄만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>函数名首字母不能是数字</source>
        <translation>함수 이름은 숫자로 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>같은 이름의 함수가 이미 있습니다</translation>
    </message>
    <message>
        <source>参数名不能为空</source>
        <translation>매개변수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>매개변수 이름에는 문자, 숫자, 밑줄만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>参数名首字母不能是数字</source>
        <translation>매개변수 이름은 숫자로 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该文件中的积木串过长(超过%1块),无法打开</source>
        <translation>이 파일의 스크립트가 %1개 블록보다 길어 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>该文件中的积木过多(超过%1块),无法打开</source>
        <translation>이 파일에는 블록이 %1개보다 많아 열 수 없습니다</translation>
    </message>
    <message>
        <source>该文件中的注释过多(超过%1个),无法打开</source>
        <translation>이 파일에는 메모가 %1개보다 많아 열 수 없습니다</translation>
    </message>
    <message>
        <source>程序太大,保存后无法再打开,文件没有保存</source>
        <translation>프로그램이 너무 커서 저장하면 다시 열 수 없습니다. 파일을 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>该文件使用图标积木,当前积木样式无法打开</source>
        <translation>이 파일은 아이콘 블록을 사용하므로 현재 블록 스타일로 열 수 없습니다</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>파일을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>이 버전의 소프트웨어는 새 버전 파일을 지원하지 않습니다. 소프트웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>该文件不是标准版</source>
        <translation>이 파일은 표준판이 아닙니다</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>파일의 컨트롤러 유형이 소프트웨어와 다릅니다. 소프트웨어의 컨트롤러 유형을 바꾸세요</translation>
    </message>
</context>
<context>
    <name>ScriptsPane</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>FeatureNotice</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>이 기능은 아직 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>이 이벤트는 최대 %1개까지 만들 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>블록 이미지 생성</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>배터리 설정</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>댄스 파일</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>이미지 형식 변환</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>이미지 형식 변환 대상</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>SVG 형식 변환</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>펌웨어 패키징</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>HID 서보 ID 설정</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>기존 ID:</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>새 ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>파일 버전 되돌리기(3-&gt;2)</translation>
    </message>
    <message>
        <source>语言翻译版本</source>
        <translation>번역 버전</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>이미지 저장 위치 선택</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>댄스 파일이 없습니다</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>컨트롤러에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>댄스 파일 다운로드 완료</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>댄스 파일 다운로드 실패, 다시 연결하는 중</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>펌웨어 다운로드 완료</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>프로젝트 파일 버전 되돌리기 완료</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>파일을 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>변수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>공백 문자를 포함할 수 없습니다</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>같은 이름의 변수가 이미 있습니다. 다시 입력하세요</translation>
    </message>
</context>
<context>
    <name>ZWToolBar</name>
    <message>
        <source>调试器</source>
        <translation>디버거</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI 비전 모듈 </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>컨트롤러 펌웨어의 새 버전이 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>컨트롤러 선택</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>컨트롤러를 바꿨습니다. 소프트웨어를 다시 시작할까요?</translation>
    </message>
</context>
<context>
    <name>buildDialog</name>
    <message>
        <source>错误列在代码下方的输出窗口中。</source>
        <translation>오류는 코드 아래의 출력 창에 나와 있습니다.</translation>
    </message>
    <message>
        <source>没有权限打开串口 %1。</source>
        <translation>직렬 포트 %1을(를) 열 권한이 없습니다.</translation>
    </message>
    <message>
        <source>请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。</source>
        <translation>사용자를 dialout 그룹에 추가한 다음(sudo usermod -aG dialout $USER) 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>程序名只能由最多6个英文字母和数字组成</source>
        <translation>프로그램 이름은 영문자(A-Z, a-z)와 숫자로 최대 6자까지만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>업그레이드 시작</translation>
    </message>
    <message>
        <source>选择固件</source>
        <translation>펌웨어 선택</translation>
    </message>
    <message>
        <source>该版本不再提示</source>
        <translation>이 버전은 다시 알리지 않기</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>컨트롤러를 찾지 못했습니다. 컨트롤러가 USB 케이블로 컴퓨터에 연결되어 있고 표시등이 흰색으로 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>다운로드 시작....</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑</source>
        <translation>컨트롤러를 찾지 못했습니다. 컨트롤러가 USB 케이블로 컴퓨터에 연결되어 있고</translation>
    </message>
    <message>
        <source>,并且控制器灯处于白色常亮状态.</source>
        <translation> 표시등이 흰색으로 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>장치를 연결해 주세요</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>시리얼 포트를 열지 못했습니다</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>컨트롤러 유형을 확인하지 못했습니다. 컨트롤러를 업그레이드하세요!</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>또는 사용자 프로그램을 멈추세요</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>펌웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>컨트롤러 유형이 잘못되었습니다. 올바른 컨트롤러를 선택하세요</translation>
    </message>
    <message>
        <source>DX 405 控制器,不支持程序下载和固件升级功能.</source>
        <translation>DX 405 컨트롤러는 프로그램 다운로드와 펌웨어 업그레이드를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>컨트롤러 유형이 맞지 않습니다. 컨트롤러를 다음으로 바꾸세요: </translation>
    </message>
    <message>
        <source>有新固件需要更新</source>
        <translation>새 펌웨어로 업데이트해야 합니다</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>다운로드 성공!</translation>
    </message>
    <message>
        <source>点击控制器按键，运行程序</source>
        <translation>컨트롤러 버튼을 눌러 프로그램을 실행하세요</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>현재 펌웨어 </translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>최신 버전이므로 업그레이드할 필요가 없습니다</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>펌웨어 형식이 잘못되었거나 손상되었습니다</translation>
    </message>
    <message>
        <source>未找到固件文件</source>
        <translation>펌웨어 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请点击“选择固件”选择固件文件</source>
        <translation>“펌웨어 선택”을 눌러 펌웨어 파일을 고르십시오</translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>새 버전: </translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>펌웨어 다운로드 시작....</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>다운로드 실패!</translation>
    </message>
    <message>
        <source>固件升级成功！正在尝试更新声音...</source>
        <translation>펌웨어 업그레이드 성공! 소리를 업데이트하는 중...</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>펌웨어 업그레이드 성공!</translation>
    </message>
    <message>
        <source>正在更新声音...</source>
        <translation>소리를 업데이트하는 중...</translation>
    </message>
    <message>
        <source>请勿拔出USB，请勿关闭当前窗口</source>
        <translation>USB를 뽑거나 이 창을 닫지 마세요</translation>
    </message>
    <message>
        <source>升级完成！</source>
        <translation>업그레이드 완료!</translation>
    </message>
    <message>
        <source>更新声音完成！</source>
        <translation>소리 업데이트 완료!</translation>
    </message>
    <message>
        <source>更新声音失败！</source>
        <translation>소리 업데이트 실패!</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>컨트롤러 종류가 파일과 일치하지 않습니다. 소프트웨어의 컨트롤러 종류를 바꾸세요</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>색상 선택</translation>
    </message>
</context>
<context>
    <name>LedEmotionPicker</name>
    <message>
        <source>表情选择</source>
        <translation>이모티콘 선택</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>LED 매트릭스 편집</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LedSymbolPicker</name>
    <message>
        <source>符号选择</source>
        <translation>기호 선택</translation>
    </message>
</context>
<context>
    <name>MotionImage</name>
    <message>
        <source>动作镜像最多容纳128页,以下动作页(或其步骤)未写入:
%1</source>
        <translation>모션 이미지에는 최대 128페이지만 들어갑니다. 다음 페이지(또는 그 단계)는 기록되지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>MotionToolBar</name>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>积木</source>
        <translation>블록</translation>
    </message>
</context>
<context>
    <name>HumanEditor</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>서보 오류</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>서보
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>3D 로봇
각도</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>실제 로봇
각도</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>动作页组</source>
        <translation>동작 페이지</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>종료 페이지</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>동작 단계</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>실행 시간</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>대기 시간</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>舵机命令</source>
        <translation>서보 명령</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>오류 해결</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>좌우 교환</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>페이지 매개변수</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>반복 횟수:</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>실행 속도:</translation>
    </message>
    <message>
        <source>机器人姿态</source>
        <translation>로봇 자세</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>토크 켜기</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>토크 끄기</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>최소값 설정</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>0으로 설정</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>최대값 설정</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>순서도로 전환</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>AstTranslator</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法删除文件 %1</source>
        <translation>%1 파일을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Python 解释器不可用</source>
        <translation>Python 인터프리터를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>转换没有生成文件 %1</source>
        <translation>변환이 %1 파일을 만들지 않았습니다</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>参数</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>소리와 빛</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>수학</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>라인 추적</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>출력 창</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>줄:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>pythonToC</name>
    <message>
        <source>无法写入文件 %1: %2</source>
        <translation>%1 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>无法启动 Python 解释器 %1</source>
        <translation>Python 인터프리터 %1을(를) 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>setting::AboutPanel</name>
    <message>
        <source>已经是最新版本</source>
        <translation>이미 최신 버전입니다</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>블루투스로 로봇을 연결하십시오</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>不是文本文件: 其中含有 NUL 字节</source>
        <translation>텍스트 파일이 아닙니다: NUL 바이트가 있습니다</translation>
    </message>
</context>
<context>
    <name>TranslatorBase</name>
    <message>
        <source>程序太长,无法转换 (最多 %1 KB)</source>
        <translation>프로그램이 너무 길어 변환할 수 없습니다 (최대 %1 KB)</translation>
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>文件太大</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
</TS>
